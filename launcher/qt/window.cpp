#include "window.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QTextLayout>

#include <initializer_list>
#include <utility>

namespace launcher {

namespace {

// The labels' text.  The form was drawn where control text is black, and
// its background picture is light: a theme's text colour (near white on a
// dark scheme) would all but vanish on it, so every label is drawn black
// whatever the theme.
const QColor label_text(Qt::black);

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

Window::Window(const FormDesign &design)
{
	setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
	setWindowTitle(qstr(design.caption));
	setWindowIcon(QIcon(QStringLiteral(":/design/") + QString::fromLatin1(design.icon)));
	setFixedSize(pixels(design.width), pixels(design.height));
	setFocusPolicy(Qt::NoFocus);
	setMouseTracking(true);
	setAttribute(Qt::WA_OpaquePaintEvent);
	background = design_picture(design.background);

	// The package captions size themselves to their caption in the font
	// that stands in for the one they name (load_font_rules), so their
	// boxes are that font's extents, not the design's.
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

void Window::on_event(std::function<void(const EventArgs &)> h)
{
	handler = std::move(h);
}

// The pointer may rest over the window from the moment it appears: where it
// is now is where it was last seen.
void Window::show_centred()
{
	pointer = QCursor::pos();
	QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
	move(screen.center() - rect().center());
	show();
}

bool Window::set_picture(Control image, int16_t index, const QImage &picture)
{
	for (Item &item : items) {
		if (item.design->id != image)
			continue;
		if (item.design->index != index)
			return false;
		item.picture = picture;
		item.box.setSize(picture.size());
		update();
		return true;
	}
	return false;
}

void Window::end()
{
	ended = true;
	hide();
}

// ---- drawing ------------------------------------------------------------

void Window::paintEvent(QPaintEvent *)
{
	QPainter painter(this);
	painter.drawImage(0, 0, background);
	painter.setPen(label_text);
	for (auto it = items.rbegin(); it != items.rend(); ++it) {
		if (it->design->kind == Kind::Image)
			painter.drawImage(it->box.topLeft(), it->picture);
		else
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
void Window::raise_mouse_event(const Item *target, Event event, const QMouseEvent *e)
{
	if (ended || !handler)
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
	handler(args);
}

void Window::mousePressEvent(QMouseEvent *e)
{
	pointer = e->globalPosition().toPoint();
	if (moving)
		return;	// a move takes no other press
	if (!captured && !form_captured) {
		captured = hit(e->position().toPoint());
		form_captured = !captured;
	}
	raise_mouse_event(captured, Event::MouseDown, e);
}

// Only motion of the pointer is a move.  Qt also makes one up where the
// pointer rests: before a press when the pointer has lain over the window
// since it appeared, and when a window appears under it.  Those raise
// nothing.
void Window::mouseMoveEvent(QMouseEvent *e)
{
	const QPoint at = e->globalPosition().toPoint();
	if (at == pointer)
		return;
	pointer = at;
	if (moving) {
		if (e->buttons() == Qt::NoButton)
			moving = false;	// the release went elsewhere
		else
			move(move_origin + at - move_pointer);
		return;
	}
	if (e->buttons() == Qt::NoButton) {
		captured = nullptr;	// the release went elsewhere
		form_captured = false;
	}
	const bool held = captured || form_captured;
	raise_mouse_event(held ? captured : hit(e->position().toPoint()), Event::MouseMove, e);
}

// The release goes where the press went.  A Click is the left button
// released over the control it was pressed on: it follows that control's
// MouseUp.
void Window::mouseReleaseEvent(QMouseEvent *e)
{
	pointer = e->globalPosition().toPoint();
	if (moving) {
		moving = e->buttons() != Qt::NoButton;
		return;
	}
	if (!captured && !form_captured)
		return;	// release_capture ended the press
	const Item *target = captured;
	if (e->buttons() == Qt::NoButton) {
		captured = nullptr;
		form_captured = false;
	}
	raise_mouse_event(target, Event::MouseUp, e);
	if (target && e->button() == Qt::LeftButton && hit(e->position().toPoint()) == target)
		raise_mouse_event(target, Event::Click, e);
}

void Window::release_capture()
{
	captured = nullptr;
	form_captured = false;
}

// Moved in the ordinary flow of mouse events, as Qt's frameless window
// examples move theirs: the offset is taken at the press, each motion moves
// the window, the release ends the move.  The caller returns at once.
void Window::move_with_pointer()
{
	moving = true;
	move_origin = pos();
	move_pointer = pointer;
}

} // namespace launcher
