// Setup: the disc's start-up window.
#include "frmMain.h"
#include "layout.h"
#include "qt_platform.h"
#include "window.h"

#include <QApplication>

// The program file's version record, readable with strings(1).
[[gnu::used]] static const char version_info[] =
    "Setup " SETUP_VERSION ": FileVersion 1.00, ProductVersion 1.00, InternalName Setup, "
    "OriginalFilename Setup, ProductName Arvenstart, CompanyName Qendrix";

int main(int argc, char **argv)
{
	// The launcher reads no argument, and Qt would take its own options
	// (-reverse, -qwindowtitle, -platform, ...) from them: Qt gets the
	// program's name alone.  The environment variables Qt reads still apply.
	char name[] = "Setup";
	char *qt_argv[] = {argc > 0 ? argv[0] : name, nullptr};
	int qt_argc = 1;

	launcher::load_font_rules();
	QApplication app(qt_argc, qt_argv);
	QApplication::setApplicationName(QStringLiteral("Arvenstart"));
	QApplication::setApplicationVersion(QStringLiteral(SETUP_VERSION));
	QApplication::setOrganizationName(QStringLiteral("Qendrix"));
	QGuiApplication::setDesktopFileName(QStringLiteral("arvenstart-setup"));

	launcher::Window window(launcher::frmMain_design());
	launcher::QtPlatform platform(window, QCoreApplication::applicationDirPath());
	launcher::frmMain form(platform);
	platform.start(form);
	return app.exec();
}
