#include "qt_platform.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QWindow>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <spawn.h>

extern char **environ;

namespace launcher {

struct PictureData {
	QImage image;
};

namespace {

// The box names the file as this system has it, with '/' separators.
Failure cannot(const char16_t *what, const QString &file, const QString &reason)
{
	return Failure(what + file.toStdU16String() + u"：" + reason.toStdU16String());
}

} // namespace

void load_font_rules()
{
	QFile rules(QStringLiteral(":/fonts/Setup-fonts.conf"));
	if (!rules.open(QIODevice::ReadOnly))
		return;
	QByteArray text = rules.readAll();
	FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
	    reinterpret_cast<const FcChar8 *>(text.constData()), FcTrue);
}

QtPlatform::QtPlatform(Window &form_window, const QString &folder, std::function<void()> on_end)
    : window(form_window), app_dir(folder), end(std::move(on_end))
{
}

void QtPlatform::start(EventSink &form)
{
	window.on_event([this, &form](const EventArgs &e) { raise_event(*this, form, e); });
	raise_event(*this, form, EventArgs{Control::Form, Event::Load});
	if (!ended)
		window.show_centred();
}

// ---- files --------------------------------------------------------------

std::u16string QtPlatform::AppPath()
{
	QString dir = app_dir;
	while (dir.size() > 1 && dir.endsWith(u'/'))
		dir.chop(1);
	return dir.toStdU16String();
}

// The launcher's folder as it stands, then the form's fixed name with its
// '\' separators as '/': a folder whose own name holds a '\' keeps it.
QString QtPlatform::file_name(const std::u16string &path)
{
	const QString name = qstr(path);
	const QString folder = qstr(AppPath());
	const qsizetype fixed = name.startsWith(folder) ? folder.size() : 0;
	return name.left(fixed) + name.mid(fixed).replace(u'\\', u'/');
}

// Exactly the file named, its format told by its content.  Given a name
// rather than an open file, Qt's reader would also try the name with each
// picture suffix added when the file is missing.
Picture QtPlatform::LoadPicture(const std::u16string &path)
{
	QFile file(file_name(path));
	if (!file.open(QIODevice::ReadOnly))
		throw cannot(u"不能加载图片 ", file.fileName(), file.errorString());
	QImageReader reader(&file);
	auto data = std::make_shared<PictureData>(PictureData{reader.read()});
	if (data->image.isNull())
		throw cannot(u"不能加载图片 ", file.fileName(), reader.errorString());
	return Picture{path, std::move(data)};
}

// A Picture without data is no picture: the image shows nothing.
void QtPlatform::SetPicture(Control image, int16_t index, const Picture &picture)
{
	if (!window.set_picture(image, index, picture.data ? picture.data->image : QImage()))
		throw Failure(u"控件数组元素不存在：" + QString::number(index).toStdU16String());
}

// A Linux process has no show state: the installer starts in its normal
// state, whatever window_style asks.  The path names the program whatever
// its folder holds: it is the one argument vector entry, and no shell sees
// it.
double QtPlatform::Shell(const std::u16string &path, int16_t)
{
	const QString name = file_name(path);
	QByteArray file = QFile::encodeName(name);
	char *argv[] = {file.data(), nullptr};
	posix_spawnattr_t attr;
	posix_spawnattr_init(&attr);
	posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
	pid_t pid = 0;
	int error = posix_spawn(&pid, file.constData(), nullptr, &attr, argv, environ);
	posix_spawnattr_destroy(&attr);
	if (error != 0)
		throw cannot(u"不能启动程序 ", name, QString::fromLocal8Bit(std::strerror(error)));
	return pid;
}

// ---- the window ---------------------------------------------------------

float QtPlatform::ScaleHeight()
{
	return static_cast<float>(window.height() * twips_per_pixel);
}

HWND QtPlatform::hWnd()
{
	return static_cast<HWND>(window.winId());
}

void QtPlatform::SetWindowState(int16_t state)
{
	if (state == vbMinimized)
		window.showMinimized();
	else
		window.showNormal();
}

int16_t QtPlatform::MsgBox(const std::u16string &prompt, int16_t buttons, const std::u16string &title)
{
	QMessageBox::Icon icon = QMessageBox::NoIcon;
	switch (buttons & (vbCritical | vbQuestion | vbExclamation | vbInformation)) {
	case vbCritical: icon = QMessageBox::Critical; break;
	case vbQuestion: icon = QMessageBox::Question; break;
	case vbExclamation: icon = QMessageBox::Warning; break;
	case vbInformation: icon = QMessageBox::Information; break;
	}
	QMessageBox box(icon, qstr(title), qstr(prompt), QMessageBox::Ok,
	    window.isVisible() ? &window : nullptr);
	box.setTextFormat(Qt::PlainText);
	box.setWindowModality(Qt::ApplicationModal);
	box.exec();
	return vbOK;
}

void QtPlatform::End()
{
	ended = true;
	window.end();
	if (end) {
		end();
		return;
	}
	std::fflush(nullptr);
	std::_Exit(0);
}

int32_t QtPlatform::ReleaseCapture()
{
	window.release_capture();
	return 1;
}

// A press on a title bar.  On Wayland the compositor moves the window; on
// X11 startSystemMove can report success and still do nothing, so there the
// window follows the pointer itself.  Either way the call returns at once
// and the move goes on in the event loop until the button is released.
intptr_t QtPlatform::SendMessageA(HWND target, uint32_t message, uintptr_t wparam, intptr_t)
{
	if (target != hWnd() || message != WM_NCLBUTTONDOWN || wparam != HTCAPTION)
		return 0;
	if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
	    window.windowHandle()->startSystemMove())
		return 0;
	window.move_with_pointer();
	return 0;
}

} // namespace launcher
