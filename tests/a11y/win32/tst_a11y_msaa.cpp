// QRVN.exe read as a screen reader on Windows reads it, through MSAA (oleacc), from a
// process of its own: the windows walked with AccessibleObjectFromWindow and
// AccessibleChildren, the focus events heard with SetWinEventHook, while SendInput moves
// through the grid with real keys and clicks. Prints each walk and what a reader would
// speak at each focus event.
#include "platform/system/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Doctest.h"
#include "tests/support/Files.h"
#include "tests/support/TemporarySettings.h"

#include <windows.h>

#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <tuple>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The program's path relative to the test executable's folder, normalized so that ".." segments
// fold away.
std::filesystem::path Program()
{
    return (ChildProcess::Beside("tst_a11y_msaa").parent_path() / QRVN_EXECUTABLE_RELATIVE).lexically_normal();
}

// The example settings file sits beside the test executable; the first test copies it into a
// temporary folder before use.
std::filesystem::path Example() { return ChildProcess::Beside("tst_a11y_msaa").parent_path() / "Custom Fields.ini"; }

// wchar_t is 16-bit on Windows, so the wide text is reinterpreted as UTF-16 and converted to
// UTF-8.
std::string Narrow(const std::wstring& text)
{
    return sys::Utf8(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

// The events that arrive meanwhile reach the hook, which runs on this thread.
void Pump(std::chrono::milliseconds time)
{
    // WINEVENT_OUTOFCONTEXT callbacks are delivered only while this thread retrieves messages, so
    // the queue is drained every 10 ms until the time runs out.
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        std::this_thread::sleep_for(10ms);
    }
}

// Polls found, pumping 50 ms between tries so focus events keep arriving during the wait. Returns
// the first value found, or nullopt after the time.
template <class T>
std::optional<T> WaitFor(std::chrono::seconds time, const std::function<std::optional<T>()>& found)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        if (std::optional<T> value = found())
            return value;
        Pump(50ms);
    }
    return std::nullopt;
}

// --- One object of the tree: an IAccessible and a child ID --------------------------------

struct Object {
    IAccessible* Accessible = nullptr;
    long Child = CHILDID_SELF;

    // The child ID as the VT_I4 VARIANT that every IAccessible call takes.
    VARIANT Id() const
    {
        VARIANT id;
        id.vt = VT_I4;
        id.lVal = Child;
        return id;
    }
    // A text of the object, in UTF-8 for the checks and the output.
    using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    // A failed call, an S_FALSE answer with no BSTR, or a null BSTR all read as the empty string.
    // SysFreeString accepts null.
    std::string Get(TextGetter get) const
    {
        BSTR text = nullptr;
        const HRESULT result = (Accessible->*get)(Id(), &text);
        const std::wstring taken = SUCCEEDED(result) && text ? std::wstring(text, SysStringLen(text)) : L"";
        SysFreeString(text);
        return Narrow(taken);
    }
    std::string Name() const { return Get(&IAccessible::get_accName); }
    std::string Value() const { return Get(&IAccessible::get_accValue); }
    std::string Description() const { return Get(&IAccessible::get_accDescription); }
    long Role() const
    {
        VARIANT role;
        role.vt = VT_EMPTY;
        // Answers 0 for a failed call or a role given other than as a number.
        return SUCCEEDED(Accessible->get_accRole(Id(), &role)) && role.vt == VT_I4 ? role.lVal : 0;
    }
    long State() const
    {
        VARIANT state;
        state.vt = VT_EMPTY;
        return SUCCEEDED(Accessible->get_accState(Id(), &state)) && state.vt == VT_I4 ? state.lVal : 0;
    }
    RECT Location() const
    {
        long x = 0, y = 0, w = 0, h = 0;
        // The result is not checked; a failed call leaves the zeros and so gives an empty
        // rectangle at 0,0.
        Accessible->accLocation(&x, &y, &w, &h, Id());
        return {x, y, x + w, y + h};
    }
    std::string RoleText() const
    {
        wchar_t text[100] = L"";
        // GetRoleTextW writes at most 100 characters of the localized role name.
        GetRoleTextW(DWORD(Role()), text, 100);
        return Narrow(text);
    }
};

// The children of an object. Wine's own objects for the windows between (OBJID_WINDOW)
// answer next to nothing, so a child that is a window is taken by its client area's
// object, as a reader takes it.
std::vector<Object> Children(const Object& parent)
{
    std::vector<Object> children;
    // Only an object itself can have children; an element named by a child ID (a grid cell) has
    // none.
    if (parent.Child != CHILDID_SELF)
        return children;
    long count = 0;
    parent.Accessible->get_accChildCount(&count);
    if (count <= 0)
        return children;
    std::vector<VARIANT> got(std::size_t(count), VARIANT{});
    long obtained = 0;
    // obtained may come back smaller than count, so only that many entries are read.
    AccessibleChildren(parent.Accessible, 0, count, got.data(), &obtained);
    for (long i = 0; i < obtained; ++i) {
        // Elements share the parent's IAccessible; the AddRef gives each Object a reference of its
        // own, which Release later drops.
        if (got[std::size_t(i)].vt == VT_I4) {
            parent.Accessible->AddRef();
            children.push_back({parent.Accessible, got[std::size_t(i)].lVal});
        } else if (got[std::size_t(i)].vt == VT_DISPATCH) {
            IDispatch* dispatch = got[std::size_t(i)].pdispVal;
            IAccessible* child = nullptr;
            dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child));
            // QueryInterface holds its own reference on success, so the dispatch reference from
            // AccessibleChildren is dropped either way.
            dispatch->Release();
            if (!child)
                continue;
            VARIANT self;
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            VARIANT role;
            role.vt = VT_EMPTY;
            HWND window = nullptr;
            // A failed role query marks one of the system's in-between window objects. It is
            // swapped for the client-area object of the same window, and the child is skipped if
            // none is given.
            if (FAILED(child->get_accRole(self, &role)) && SUCCEEDED(WindowFromAccessibleObject(child, &window)) && window) {
                child->Release();
                child = nullptr;
                AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&child));
                if (!child)
                    continue;
            }
            children.push_back({child, CHILDID_SELF});
        }
    }
    return children;
}

// Each Object owns one reference to its IAccessible; this drops them all and empties the list.
void Release(std::vector<Object>& objects)
{
    for (Object& o : objects)
        o.Accessible->Release();
    objects.clear();
}

// Prints one line per object, indented two spaces per level (depth 2 gives four), then recurses
// into the children and releases them.
void Walk(const Object& object, int depth = 0)
{
    const RECT r = object.Location();
    std::string line(std::size_t(depth) * 2, ' ');
    line += object.RoleText() + " '" + object.Name() + "'";
    if (!object.Value().empty())
        line += " value='" + object.Value() + "'";
    if (!object.Description().empty())
        line += " description='" + object.Description() + "'";
    line += " at " + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left)
            + "x" + std::to_string(r.bottom - r.top);
    const long state = object.State();
    std::string marks;
    // Marks are joined with commas, for example " [focused, selected]" for a cell that has both.
    for (const auto& [flag, mark] : {std::pair{long(STATE_SYSTEM_FOCUSED), "focused"},
                                     std::pair{long(STATE_SYSTEM_SELECTED), "selected"},
                                     std::pair{long(STATE_SYSTEM_INVISIBLE), "hidden"}})
        if (state & flag)
            marks += (marks.empty() ? "" : ", ") + std::string(mark);
    if (!marks.empty())
        line += " [" + marks + "]";
    std::printf("%s\n", line.c_str());
    std::vector<Object> children = Children(object);
    for (const Object& child : children)
        Walk(child, depth + 1);
    Release(children);
}

// Every object below, with its descendants', that has the role.
std::vector<Object> Find(const Object& object, long role)
{
    std::vector<Object> found;
    std::vector<Object> children = Children(object);
    for (const Object& child : children) {
        if (child.Role() == role) {
            // The children are released at the end, so each match takes an extra reference; the
            // caller must Release the list it gets.
            child.Accessible->AddRef();
            found.push_back(child);
        }
        // Depth first: each child is followed by its own matches before the next child.
        std::vector<Object> below = Find(child, role);
        found.insert(found.end(), below.begin(), below.end());
    }
    Release(children);
    return found;
}

// What a reader says of an object: its name, its role and its value.
std::string Spoken(const Object& object)
{
    std::string said = object.Name() + ", " + object.RoleText();
    // A value is spoken only for text boxes and cells, the roles whose value is their content.
    if (object.Role() == ROLE_SYSTEM_TEXT || object.Role() == ROLE_SYSTEM_CELL)
        said += ": " + object.Value();
    return said;
}

// --- The program, input and events ------------------------------------------------------------

struct WindowSearch {
    // Found stays null until MatchWindow accepts a window.
    DWORD Process;
    const wchar_t* Class;
    HWND Found;
};

// A callback of the system's: stdcall, as the 32-bit build requires.
BOOL CALLBACK MatchWindow(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    // The owning process, visibility and class-name prefix must all match; TRUE moves EnumWindows
    // on to the next window.
    if (owner != search.Process || !IsWindowVisible(window) || !std::wstring_view(name).starts_with(search.Class))
        return TRUE;
    search.Found = window;
    // Returning FALSE stops the enumeration at the first match.
    return FALSE;
}

// A shown top-level window of the process whose class's name begins so: a form's class
// is named after its icon, as "QRVN.Form.QRVN".
HWND WindowOf(DWORD process, const wchar_t* className)
{
    WindowSearch search{process, className, nullptr};
    // EnumWindows lists only top-level windows, so child windows never match.
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

Object ClientOf(HWND window)
{
    IAccessible* accessible = nullptr;
    // The caller owns the returned reference; REQUIRE ends the test if the window has no client
    // object.
    AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&accessible));
    REQUIRE(accessible);
    return {accessible, CHILDID_SELF};
}

void Key(WORD key)
{
    // A key press and its release in one SendInput call, so nothing can come between them.
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

void Click(const RECT& at)
{
    // The centre of the rectangle. On a 1920-pixel-wide screen, x = 960 becomes 960 * 65535 / 1919
    // = 32784 in the absolute 0 to 65535 range that SendInput uses.
    const int x = (at.left + at.right) / 2;
    const int y = (at.top + at.bottom) / 2;
    INPUT input[3]{};
    for (INPUT& i : input) {
        i.type = INPUT_MOUSE;
        i.mi.dx = LONG(x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
        i.mi.dy = LONG(y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
        i.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    }
    // All three inputs move to the same point; the second also presses the left button and the
    // third releases it.
    input[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    SendInput(3, input, sizeof(INPUT));
}

// The focus events of one process, as a reader hears them: the object each names.
class FocusEvents {
public:
    explicit FocusEvents(DWORD process)
    {
        // The static pointer lets the context-free callback reach this instance's list, so only
        // one FocusEvents may exist at a time.
        heard_ = &events_;
        // Only focus events of the given process, from all of its threads (0), delivered out of
        // context on this thread while it pumps.
        hook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, Heard, process, 0, WINEVENT_OUTOFCONTEXT);
        REQUIRE(hook_);
    }
    ~FocusEvents()
    {
        // Unhooking comes before heard_ is cleared and the list is released, so no callback can
        // add to a list being freed.
        UnhookWinEvent(hook_);
        heard_ = nullptr;
        Release(events_);
    }
    FocusEvents(const FocusEvents&) = delete;
    FocusEvents& operator=(const FocusEvents&) = delete;

    // Waits for the focus to come to an object of that role and name holding that value;
    // prints what a reader speaks of it.
    void Expect(const char* after, long role, const std::string& name, const std::string& value)
    {
        const auto arrived = WaitFor<bool>(10s, [&]() -> std::optional<bool> {
            for (const Object& o : events_)
                if (o.Role() == role && o.Name() == name && (role == ROLE_SYSTEM_TEXT || role == ROLE_SYSTEM_CELL ? o.Value() : o.Name()) == value) {
                    std::printf("%-8s -> %s\n", after, Spoken(o).c_str());
                    return true;
                }
            return std::nullopt;
        });
        if (!arrived) {
            std::string heard;
            for (const Object& o : events_)
                heard += " [" + Spoken(o) + "]";
            FAIL_CHECK("after " << after << " no focus event for '" << name << "' holding '" << value << "'; heard:" << heard);
        }
        // Cleared whether or not the event came, so each expectation sees only events that arrive
        // after the previous one.
        Release(events_);
    }

private:
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        IAccessible* accessible = nullptr;
        VARIANT id;
        id.vt = VT_EMPTY;
        // AccessibleObjectFromEvent yields the object and its child ID. An ID given as VT_I4 is
        // kept; anything else is taken as the object itself.
        if (heard_ && SUCCEEDED(AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &accessible, &id)) && accessible)
            heard_->push_back({accessible, id.vt == VT_I4 ? id.lVal : CHILDID_SELF});
    }

    static inline std::vector<Object>* heard_ = nullptr;
    std::vector<Object> events_;
    HWINEVENTHOOK hook_ = nullptr;
};

// QRVN.exe started as the add-in starts it (the word after the program's name bare, as
// the add-in gives it), with the settings in force; ended at the end.
class RunningProgram {
public:
    explicit RunningProgram(const std::wstring& word)
    {
        // The quoted program path, then the word if there is one, for example "...\QRVN.exe"
        // InitData. CreateProcessW needs the line writable, hence line.data().
        std::wstring line = L"\"" + Program().wstring() + L"\"" + (word.empty() ? L"" : L" " + word);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        REQUIRE(CreateProcessW(Program().wstring().c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &info_));
        // Only the process handle is used, to end the program; the thread handle is closed at
        // once.
        CloseHandle(info_.hThread);
        // Up to 30 s for a visible form window of the process, matched by the "QRVN.Form" class
        // prefix.
        const auto window = WaitFor<HWND>(30s, [&]() -> std::optional<HWND> {
            if (HWND found = WindowOf(info_.dwProcessId, L"QRVN.Form"))
                return found;
            return std::nullopt;
        });
        REQUIRE(window);
        window_ = *window;
        // Lets the first window settle and its initial events arrive before the test reads it.
        Pump(500ms);
    }
    ~RunningProgram()
    {
        // The program is ended by force, then waited on for up to 10 s so that its files are free
        // for the cleanup that follows.
        TerminateProcess(info_.hProcess, 0);
        WaitForSingleObject(info_.hProcess, 10000);
        CloseHandle(info_.hProcess);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    DWORD Id() const { return info_.dwProcessId; }
    HWND Window() const { return window_; }

private:
    PROCESS_INFORMATION info_{};
    HWND window_ = nullptr;
};

// The window's label text, which the test expects as the data window's accessible description.
const char* const LabelText =
    "The following information will appear in the documents and templates supplied by the program.  You should "
    "change this data now to your company/personal information. This information  can be changed at any time with "
    "the Quorvane \"Options\" feature.";

struct Field {
    std::string Name, Data;
};

// Reads keys 1, 2, 3 and so on from [CustomFieldNames] until one yields no text (the call returns
// 0 characters). Data missing from [CustomFieldData] reads as empty.
std::vector<Field> ExampleFields()
{
    std::vector<Field> fields;
    for (int key = 1;; ++key) {
        wchar_t name[256] = L"", data[256] = L"";
        const std::wstring k = std::to_wstring(key);
        if (!GetPrivateProfileStringW(L"CustomFieldNames", k.c_str(), L"", name, 256, Example().c_str()))
            break;
        GetPrivateProfileStringW(L"CustomFieldData", k.c_str(), L"", data, 256, Example().c_str());
        fields.push_back({Narrow(name), Narrow(data)});
    }
    return fields;
}

// The grid has two columns, the row headers (0) and the data (1), numbered row by row from 1. Row
// 3, column 1 gives 3 * 2 + 1 + 1 = 8, and row 0, column 1 gives 2.
long ElementOf(long row, long col) { return row * 2 + col + 1; }

}  // namespace

TEST_CASE("The data window read through MSAA: the grid is a table of cells with headers, the focus follows the current cell")
{
    // The oleacc and COM calls below need COM initialized on this thread.
    CoInitialize(nullptr);
    const std::vector<Field> fields = ExampleFields();
    REQUIRE(fields.size() == 7);
    TempFolder folder;
    // The program runs against a copy in a temporary folder, named by the Path setting, so the
    // example file itself is never touched.
    std::filesystem::copy_file(Example(), folder / "Custom Fields.ini");
    TemporarySettings settings({{u"Path", folder.Path().u16string()}});
    RunningProgram program(L"InitData");
    // Hooked before any key is sent, so no focus event is missed.
    FocusEvents events(program.Id());

    std::printf("== The data window\n");
    Object window = ClientOf(program.Window());
    Walk(window);
    CHECK(window.Role() == ROLE_SYSTEM_DIALOG);
    CHECK(window.Name() == "Quorvane");
    CHECK(window.Description() == LabelText);

    std::vector<Object> tables = Find(window, ROLE_SYSTEM_TABLE);
    REQUIRE(tables.size() == 1);
    const Object grid = tables[0];
    CHECK(grid.Description() == "7 rows, 1 column");
    long cells = 0;
    grid.Accessible->get_accChildCount(&cells);
    // Seven fields plus the heading row, two elements each: (7 + 1) * 2 = 16.
    CHECK(cells == long(fields.size() + 1) * 2);
    const RECT area = grid.Location();
    // Each cell must lie below the previous one; the first is compared with the grid's own top.
    long above = area.top;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const long row = long(i) + 1;
        // Grid row 0 holds the headings, so field i is on grid row i + 1.
        const Object cell{grid.Accessible, ElementOf(row, 1)};
        const Object header{grid.Accessible, ElementOf(row, 0)};
        CAPTURE(fields[i].Name);
        CHECK(cell.Role() == ROLE_SYSTEM_CELL);
        CHECK(cell.Name() == fields[i].Name + ", Field Data");
        CHECK(cell.Value() == fields[i].Data);
        CHECK(header.Role() == ROLE_SYSTEM_ROWHEADER);
        CHECK(header.Value() == fields[i].Name);
        // Row and column: the cell's neighbours are the cells of the rows around it and its
        // row header.
        VARIANT to;
        CHECK(grid.Accessible->accNavigate(NAVDIR_LEFT, cell.Id(), &to) == S_OK);
        CHECK((to.vt == VT_I4 && to.lVal == header.Child));
        CHECK(grid.Accessible->accNavigate(NAVDIR_UP, cell.Id(), &to) == S_OK);
        // Up from row 1 lands on ElementOf(0, 1) = 2, the column header.
        CHECK((to.vt == VT_I4 && to.lVal == ElementOf(row - 1, 1)));
        const RECT r = cell.Location();
        CHECK(r.right > r.left);
        CHECK(r.top > above);
        CHECK(r.bottom <= area.bottom);
        above = r.top;
        std::printf("row %ld: %s: %s (cell %ld of the grid)\n", row - 1, cell.Name().c_str(), cell.Value().c_str(), cell.Child);
    }
    const Object corner{grid.Accessible, ElementOf(0, 1)};
    CHECK(corner.Role() == ROLE_SYSTEM_COLUMNHEADER);
    CHECK(corner.Name() == "Field Data");
    std::vector<Object> buttons = Find(window, ROLE_SYSTEM_PUSHBUTTON);
    REQUIRE(buttons.size() == 1);
    CHECK(buttons[0].Name() == "OK");

    std::printf("== Focus events, and what a reader speaks\n");
    const auto name = [&](long row) { return fields[std::size_t(row)].Name; };
    const auto data = [&](long row) { return fields[std::size_t(row)].Data; };
    const auto cellName = [&](long row) { return name(row) + ", Field Data"; };
    const auto current = [&] {
        VARIANT selection;
        selection.vt = VT_EMPTY;
        grid.Accessible->get_accSelection(&selection);
        // Turns the selected element back into a field index. Element 8 gives (8 - 1) / 2 - 1 = 2,
        // which is grid row 3 and field 2; -1 when there is no selection.
        return selection.vt == VT_I4 ? (selection.lVal - 1) / 2 - 1 : -1;
    };
    // From the picture box, which has the focus first, Tab goes to the grid.
    Key(VK_TAB);
    events.Expect("Tab", ROLE_SYSTEM_CELL, cellName(0), data(0));
    Key(VK_DOWN);
    events.Expect("Down", ROLE_SYSTEM_CELL, cellName(1), data(1));
    CHECK(current() == 1);
    // F2 opens the edit box, so focus events now name a text object by its field name, with the
    // cell's data as its value.
    Key(VK_F2);
    events.Expect("F2", ROLE_SYSTEM_TEXT, name(1), data(1));
    // The box moves from field 1 to fields 2, 3, 2, 3, and the grid's current row follows each
    // time.
    for (const auto& [key, label, row] : {std::tuple{WORD(VK_RETURN), "Return", 2L}, std::tuple{WORD(VK_TAB), "Tab", 3L},
                                          std::tuple{WORD(VK_UP), "Up", 2L}, std::tuple{WORD(VK_DOWN), "Down", 3L}}) {
        Key(key);
        events.Expect(label, ROLE_SYSTEM_TEXT, name(row), data(row));
        CHECK(current() == row);
    }
    // Grid row 6 holds field 5, which the click should open for editing.
    Click(Object{grid.Accessible, ElementOf(6, 1)}.Location());
    events.Expect("click", ROLE_SYSTEM_TEXT, name(5), data(5));
    CHECK(current() == 5);

    std::printf("== A message box\n");
    // A folder now stands where the settings file was, so saving on OK fails and the program shows
    // a message box.
    std::filesystem::rename(folder / "Custom Fields.ini", folder / "moved.ini");
    std::filesystem::create_directory(folder / "Custom Fields.ini");
    Click(buttons[0].Location());
    // #32770 is the system class of dialog boxes, which message boxes use.
    const auto message = WaitFor<HWND>(20s, [&]() -> std::optional<HWND> {
        if (HWND found = WindowOf(program.Id(), L"#32770"))
            return found;
        return std::nullopt;
    });
    REQUIRE(message);
    Object box = ClientOf(*message);
    Walk(box);
    std::vector<Object> texts = Find(box, ROLE_SYSTEM_STATICTEXT);
    std::vector<Object> clients = Find(box, ROLE_SYSTEM_CLIENT);
    bool said = false;
    // The message text may be exposed as static text or as a client object, so both kinds are
    // searched.
    for (const std::vector<Object>* kind : {&texts, &clients})
        for (const Object& o : *kind)
            said = said || o.Name().find("have not been saved") != std::string::npos;
    CHECK(said);
    // Return dismisses the message box before the objects are released.
    Key(VK_RETURN);
    Release(texts);
    Release(clients);
    box.Accessible->Release();
    Release(buttons);
    Release(tables);
    window.Accessible->Release();
    // Removes the folder put in the file's place so the temporary folder can be cleaned up.
    std::filesystem::remove(folder / "Custom Fields.ini");
}

TEST_CASE("The start window read through MSAA: the picture shown says which menu to open")
{
    CoInitialize(nullptr);
    // Each setting gets a fresh program, and the two pictures swap which one is shown.
    for (const auto& [setting, shown, hidden] :
         {std::tuple{u"False", "The Quorvane menu on the Excel main menu bar", "The Quorvane submenu of the Excel Tools menu"},
          std::tuple{u"True", "The Quorvane submenu of the Excel Tools menu", "The Quorvane menu on the Excel main menu bar"}}) {
        const std::string named = sys::Utf8(setting);
        CAPTURE(named);
        TemporarySettings settings({{u"DIZuduzInterface", setting}});
        // With no word after the program's name, the program opens the start window.
        RunningProgram program(L"");
        std::printf("== The start window, DIZuduzInterface=%s\n", named.c_str());
        Object window = ClientOf(program.Window());
        Walk(window);
        std::vector<Object> pictures = Find(window, ROLE_SYSTEM_GRAPHIC);
        std::vector<Object> labels = Find(window, ROLE_SYSTEM_STATICTEXT);
        std::vector<Object> buttons = Find(window, ROLE_SYSTEM_PUSHBUTTON);
        REQUIRE(pictures.size() == 2);
        REQUIRE(labels.size() == 1);
        REQUIRE(buttons.size() == 1);
        CHECK(window.Description() == labels[0].Name());
        CHECK(labels[0].Name().rfind("Start Quorvane", 0) == 0);
        CHECK(buttons[0].Name() == "OK");
        for (const Object& picture : pictures) {
            // Visibility comes from the INVISIBLE state bit, which get_accState sets from the
            // window.
            const bool visible = !(picture.State() & STATE_SYSTEM_INVISIBLE);
            CHECK(picture.Name() == (visible ? shown : hidden));
            CHECK(picture.Description().find(" is open") != std::string::npos);
        }
        Release(pictures);
        Release(labels);
        Release(buttons);
        window.Accessible->Release();
    }
}
