// Setup: the disc's start-up window.
#include "frmMain.h"
#include "layout.h"
#include "window.h"

#include <QApplication>

// The program file's version record, readable with strings(1).
[[gnu::used]] static const char version_info[] =
    "Setup " SETUP_VERSION ": FileVersion 1.00, ProductVersion 1.00, InternalName Setup, "
    "OriginalFilename Setup, ProductName Arvenstart, CompanyName Qendrix";

int main(int argc, char **argv)
{
	launcher::load_font_rules();
	QApplication app(argc, argv);
	QApplication::setApplicationName(QStringLiteral("Arvenstart"));
	QApplication::setApplicationVersion(QStringLiteral(SETUP_VERSION));
	QApplication::setOrganizationName(QStringLiteral("Qendrix"));
	QGuiApplication::setDesktopFileName(QStringLiteral("arvenstart-setup"));

	launcher::Window window(launcher::frmMain_design(), QCoreApplication::applicationDirPath());
	launcher::frmMain form(window);
	window.start(form);
	return app.exec();
}
