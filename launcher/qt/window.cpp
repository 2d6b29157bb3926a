#include "window.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QWindow>

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <spawn.h>

extern char **environ;

namespace launcher {

namespace {

QString qstr(const std::u16string &s)
{
	return QString::fromStdU16String(s);
}

// The form's paths use '\' as the separator.
QString native_path(const std::u16string &path)
{
	return qstr(path).replace(u'\\', u'/');
}

QFont font_of(const FontDesign &font, const FontDesign &fallback)
{
	const FontDesign &f = font.family.empty() ? fallback : font;
	QFont q(qstr(f.family));
	// Points at 96 dots per inch, as the design was laid out.
	q.setPixelSize(qRound(f.points * 96 / 72));
	q.setWeight(QFont::Normal);
	return q;
}

// The design's twips on the pixel grid, to the nearest pixel.
int pixels(int twips)
{
	return (twips + twips_per_pixel / 2) / twips_per_pixel;
}

QImage design_picture(const char *name)
{
	return QImage(QStringLiteral(":/design/") + QString::fromLatin1(name));
}

// Qt's flags as the bits the handlers receive.
int16_t bits_of(int flags, std::initializer_list<std::pair<int, int16_t>> map)
{
	int16_t v = 0;
	for (auto [qt, bit] : map)
		if (flags & qt)
			v |= bit;
	return v;
}

int16_t buttons_of(Qt::MouseButtons b)
{
	return bits_of(b.toInt(), {{Qt::LeftButton, vbLeftButton}, {Qt::RightButton, vbRightButton},
	    {Qt::MiddleButton, vbMiddleButton}});
}

int16_t shift_of(Qt::KeyboardModifiers m)
{
	return bits_of(m.toInt(), {{Qt::ShiftModifier, vbShiftMask}, {Qt::ControlModifier, vbCtrlMask},
	    {Qt::AltModifier, vbAltMask}});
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

Window::Window(const FormDesign &design, const QString &app_dir, std::function<void()> end)
    : app_dir(app_dir), end(std::move(end))
{
	setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
	setWindowTitle(qstr(design.caption));
	setWindowIcon(QIcon(QStringLiteral(":/design/") + QString::fromLatin1(design.icon)));
	setFixedSize(pixels(design.width), pixels(design.height));
	setFocusPolicy(Qt::NoFocus);
	setMouseTracking(true);
	setAttribute(Qt::WA_OpaquePaintEvent);
	background = design_picture(design.background);

	for (const ControlDesign &c : design.controls) {
		Item item{&c, QRect(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height)), {}, {}};
		if (c.kind == Kind::Image) {
			item.picture = design_picture(c.picture);
			item.box.setSize(item.picture.size());
		} else {
			item.font = font_of(c.font, design.font);
			if (c.autosize) {
				QFontMetrics m(item.font);
				item.box.setSize(QSize(m.horizontalAdvance(qstr(c.caption)), m.height()));
			}
		}
		items.push_back(item);
	}
}

void Window::start(EventSink &sink)
{
	form = &sink;
	raise_event(*this, *form, EventArgs{Control::Form, Event::Load});
	if (ended)
		return;
	QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
	move(screen.center() - rect().center());
	show();
}

// ---- drawing ------------------------------------------------------------

void Window::paintEvent(QPaintEvent *)
{
	QPainter painter(this);
	painter.drawImage(0, 0, background);
	for (auto it = items.rbegin(); it != items.rend(); ++it) {
		if (it->design->kind == Kind::Image) {
			painter.drawImage(it->box.topLeft(), it->picture);
			continue;
		}
		painter.setPen(it->design->black ? QColor(Qt::black) : palette().color(QPalette::WindowText));
		draw_label(painter, *it);
	}
}

// The caption broken into lines at the box's width, between words and
// between Chinese characters, and clipped to the box.  Lines are one em
// apart, as the fonts the form was laid out in set them, so that the boxes
// hold the lines they were made for.
void Window::draw_label(QPainter &painter, const Item &item)
{
	QTextLayout layout(qstr(item.design->caption), item.font);
	QTextOption option(Qt::AlignLeft);
	option.setWrapMode(item.design->autosize ? QTextOption::NoWrap : QTextOption::WordWrap);
	layout.setTextOption(option);
	QFontMetricsF metrics(item.font);
	const qreal em = item.font.pixelSize();
	const qreal ascent = em * metrics.ascent() / (metrics.ascent() + metrics.descent());
	layout.beginLayout();
	for (int i = 0;; ++i) {
		QTextLine line = layout.createLine();
		if (!line.isValid())
			break;
		line.setLineWidth(item.box.width());
		line.setPosition(QPointF(0, i * em + ascent - line.ascent()));
	}
	layout.endLayout();
	painter.save();
	painter.setClipRect(item.box);
	layout.draw(&painter, item.box.topLeft());
	painter.restore();
}

// ---- mouse --------------------------------------------------------------

const Window::Item *Window::hit(QPoint pos) const
{
	for (const Item &item : items)
		if (item.box.contains(pos))
			return &item;
	return nullptr;
}

// Raises a mouse event on a control (or the form, for nullptr), its x and y
// in twips from the control's corner.
void Window::raise(const Item *target, Event event, const QMouseEvent *e)
{
	if (ended || !form)
		return;
	QPointF at = e->position();
	EventArgs args{Control::Form, event};
	if (target) {
		args.control = target->design->id;
		args.index = target->design->index;
		at -= target->box.topLeft();
	}
	args.button = event == Event::MouseMove ? buttons_of(e->buttons()) : buttons_of(e->button());
	args.shift = shift_of(e->modifiers());
	args.x = static_cast<float>(at.x() * twips_per_pixel);
	args.y = static_cast<float>(at.y() * twips_per_pixel);
	raise_event(*this, *form, args);
}

void Window::mousePressEvent(QMouseEvent *e)
{
	last_press = e->globalPosition().toPoint();
	if (!captured && !form_captured) {
		captured = hit(e->position().toPoint());
		form_captured = !captured;
	}
	raise(captured, Event::MouseDown, e);
}

void Window::mouseMoveEvent(QMouseEvent *e)
{
	if (moving) {
		if (e->buttons() == Qt::NoButton)
			moving = false;	// the release went elsewhere
		else
			move(move_origin + e->globalPosition().toPoint() - move_pointer);
		return;
	}
	if (e->buttons() == Qt::NoButton) {
		captured = nullptr;	// the release went elsewhere
		form_captured = false;
	}
	const bool held = captured || form_captured;
	raise(held ? captured : hit(e->position().toPoint()), Event::MouseMove, e);
}

// The release goes where the press went; a left click on one control raises
// its Click after the MouseUp.
void Window::mouseReleaseEvent(QMouseEvent *e)
{
	if (moving) {
		moving = false;
		return;
	}
	if (!captured && !form_captured)
		return;	// ReleaseCapture ended the press
	const Item *target = captured;
	if (e->buttons() == Qt::NoButton) {
		captured = nullptr;
		form_captured = false;
	}
	raise(target, Event::MouseUp, e);
	if (target && e->button() == Qt::LeftButton && hit(e->position().toPoint()) == target)
		raise(target, Event::Click, e);
}

// ---- platform services ----------------------------------------------------

std::u16string Window::AppPath()
{
	QString dir = app_dir;
	while (dir.size() > 1 && dir.endsWith(u'/'))
		dir.chop(1);
	return dir.toStdU16String();
}

Picture Window::LoadPicture(const std::u16string &path)
{
	QImageReader reader(native_path(path));
	reader.setDecideFormatFromContent(true);
	auto image = std::make_shared<QImage>(reader.read());
	if (image->isNull())
		throw Failure(u"不能加载图片 " + path + u"：" + reader.errorString().toStdU16String());
	return Picture{path, image};
}

void Window::SetPicture(Control image, int16_t index, const Picture &picture)
{
	for (Item &item : items) {
		if (item.design->id != image)
			continue;
		if (item.design->index != index)
			break;
		item.picture = *std::static_pointer_cast<const QImage>(picture.data);
		item.box.setSize(item.picture.size());
		update();
		return;
	}
	throw Failure(u"控件数组元素不存在：" + QString::number(index).toStdU16String());
}

float Window::ScaleHeight()
{
	return static_cast<float>(height() * twips_per_pixel);
}

HWND Window::hWnd()
{
	return static_cast<HWND>(winId());
}

void Window::SetWindowState(int16_t state)
{
	if (state == vbMinimized)
		showMinimized();
	else
		showNormal();
}

int16_t Window::MsgBox(const std::u16string &prompt, int16_t buttons, const std::u16string &title)
{
	QMessageBox::Icon icon = QMessageBox::NoIcon;
	switch (buttons & 0x70) {
	case vbCritical: icon = QMessageBox::Critical; break;
	case 32: icon = QMessageBox::Question; break;
	case 48: icon = QMessageBox::Warning; break;
	case vbInformation: icon = QMessageBox::Information; break;
	}
	QMessageBox box(icon, qstr(title), qstr(prompt), QMessageBox::Ok, isVisible() ? this : nullptr);
	box.setTextFormat(Qt::PlainText);
	box.setWindowModality(Qt::ApplicationModal);
	box.exec();
	return vbOK;
}

// The path names the program whatever its folder holds: it is the one
// argument vector entry, and no shell sees it.
double Window::Shell(const std::u16string &path, int16_t)
{
	QByteArray file = QFile::encodeName(native_path(path));
	char *argv[] = {file.data(), nullptr};
	posix_spawnattr_t attr;
	posix_spawnattr_init(&attr);
	posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
	pid_t pid = 0;
	int error = posix_spawn(&pid, file.constData(), nullptr, &attr, argv, environ);
	posix_spawnattr_destroy(&attr);
	if (error != 0)
		throw Failure(u"不能启动程序 " + path + u"：" +
		    QString::fromLocal8Bit(std::strerror(error)).toStdU16String());
	return pid;
}

void Window::End()
{
	ended = true;
	hide();
	if (end) {
		end();
		return;
	}
	std::fflush(nullptr);
	std::_Exit(0);
}

int32_t Window::ReleaseCapture()
{
	captured = nullptr;
	form_captured = false;
	return 1;
}

// A press on a title bar: the window follows the pointer until the button
// is released.  On X11, startSystemMove can report success and still do
// nothing, so there the window moves itself.
intptr_t Window::SendMessageA(HWND window, uint32_t message, uintptr_t wparam, intptr_t)
{
	if (window != hWnd() || message != WM_NCLBUTTONDOWN || wparam != HTCAPTION)
		return 0;
	if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
	    windowHandle()->startSystemMove())
		return 0;
	move_with_pointer();
	return 0;
}

void Window::move_with_pointer()
{
	moving = true;
	move_origin = pos();
	move_pointer = last_press;
	QEventLoop loop;
	while (moving && !ended && isVisible())
		loop.processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace launcher
