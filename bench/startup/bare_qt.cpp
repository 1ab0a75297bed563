// The least a Qt program can be that shows what the start window shows: a picture, a line
// of text and a button, in a plain dialog. The start-up benchmark compares the program with
// it.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Bare window");
    auto* layout = new QVBoxLayout(&dialog);
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(":/pictures/StartMainMenu.jpg"));
    layout->addWidget(picture);
    layout->addWidget(new QLabel("Open the menu shown above."));
    auto* ok = new QPushButton("OK");
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    dialog.show();
    return application.exec();
}
