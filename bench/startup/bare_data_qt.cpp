// What the custom-field window shows, in a plain Qt dialog: the program's icon, a paragraph
// of text, a table of the fields of a profile file read line by line, an OK button and
// a hidden line edit, in a window kept on top. The start-up benchmark times it beside the
// program to tell what the window's content costs from what the program adds to it.
//   bare_data_window FOLDER    (the fields are FOLDER/Custom Fields.ini)
#include <QApplication>
#include <QFile>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>

namespace {
// The values of a section of a profile file, in the order of its lines.
QStringList Section(const QStringList& lines, const QString& name)
{
    QStringList values;
    bool inside = false;
    for (const QString& line : lines) {
        if (line.startsWith('['))
            inside = line.trimmed() == '[' + name + ']';
        else if (const qsizetype equals = line.indexOf('='); inside && equals > 0)
            values.append(line.mid(equals + 1).trimmed());
    }
    return values;
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QFile file(folder + "/Custom Fields.ini");
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    const QStringList lines = QTextStream(&file).readAll().split('\n');
    const QStringList names = Section(lines, "CustomFieldNames");
    const QStringList data = Section(lines, "CustomFieldData");

    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    dialog.setWindowTitle("Bare data window");
    dialog.setWindowIcon(QIcon(":/icons/QRVN.png"));
    dialog.setFixedSize(345, 277);
    QFont font = dialog.font();
    font.setPixelSize(11);
    dialog.setFont(font);
    auto* text = new QLabel(
        "The following information will appear in the documents and templates supplied by the program.  You should "
        "change this data now to your company/personal information. This information  can be changed at any time "
        "with the Quorvane \"Options\" feature.",
        &dialog);
    text->setWordWrap(true);
    text->setGeometry(8, 2, 329, 68);

    auto* grid = new QTableWidget(int(names.size()), 2, &dialog);
    grid->setGeometry(8, 72, 329, 169);
    grid->setHorizontalHeaderLabels({"Field Name", "Field Data"});
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(17);
    for (int row = 0; row < names.size(); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(names[row]));
        grid->setItem(row, 1, new QTableWidgetItem(data.value(row)));
    }

    grid->resizeColumnToContents(0);
    grid->horizontalHeader()->setStretchLastSection(true);
    auto* edit = new QLineEdit(grid->viewport());
    edit->setMaxLength(250);
    edit->hide();

    auto* ok = new QPushButton("OK", &dialog);
    ok->setGeometry(272, 248, 65, 21);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    return application.exec();
}
