// Setup: the disc's start-up window.
#include "frmMain.h"
#include "layout.h"
#include "window.h"

#include <QApplication>

int main(int argc, char **argv)
{
	launcher::load_font_rules();
	QApplication app(argc, argv);
	QApplication::setApplicationName(QString::fromLatin1(launcher::internal_name));
	QApplication::setApplicationVersion(QStringLiteral(SETUP_VERSION));
	QApplication::setOrganizationName(QString::fromLatin1(launcher::company_name));
	QGuiApplication::setDesktopFileName(QStringLiteral("arvenstart-setup"));

	launcher::Window window(launcher::frmMain_design(), QCoreApplication::applicationDirPath());
	launcher::frmMain form(window);
	window.start(form);
	return app.exec();
}
