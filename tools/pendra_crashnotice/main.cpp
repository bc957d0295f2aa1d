// Shows the crash warning of the workbench in a process of its own, so that a
// broken user interface in the crashed process cannot keep it from appearing.
// Arguments: the title and the text of the warning.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return 2;
    QMessageBox::warning(nullptr, arguments.at(1), arguments.at(2), QMessageBox::Ok);
    return 0;
}
