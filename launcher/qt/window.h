// The launcher's window on Qt Widgets: one borderless widget that draws the
// form's windowless controls itself and raises their mouse events.  The
// platform services the form calls are QtPlatform's (qt_platform.h).
#pragma once

#include "layout.h"
#include "platform.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace launcher {

// The form's UTF-16 text as Qt's.
inline QString qstr(const std::u16string &s)
{
	return QString::fromStdU16String(s);
}

class Window final : public QWidget {
public:
	explicit Window(const FormDesign &design);

	// Where the events of the window and its controls go.
	void on_event(std::function<void(const EventArgs &)> handler);
	// Shows the window centred on the screen.
	void show_centred();
	// Shows a picture in an element of an image control, at the picture's
	// own size; false when the control has no such element.
	bool set_picture(Control image, int16_t index, const QImage &picture);
	// The press going on no longer captures the mouse: its moves and its
	// release go where the pointer is, or nowhere.
	void release_capture();
	// The window follows the pointer from the press going on until the
	// button is released.
	void move_with_pointer();
	// Hides the window; it raises no further event.
	void end();

protected:
	void paintEvent(QPaintEvent *) override;
	void mousePressEvent(QMouseEvent *) override;
	void mouseMoveEvent(QMouseEvent *) override;
	void mouseReleaseEvent(QMouseEvent *) override;

private:
	struct Item {
		const ControlDesign *design;
		QRect box;	// pixels
		QFont font;
		QImage picture;
	};

	std::vector<Item> items;	// front to back
	QImage background;
	std::function<void(const EventArgs &)> handler;
	bool ended = false;

	const Item *captured = nullptr;	// takes the mouse from a press on
	bool form_captured = false;	// ... to the release
	QPoint pointer;			// global, where it was last seen
	bool moving = false;		// the window follows the pointer
	QPoint move_origin;		// window position and pointer at the
	QPoint move_pointer;		// start of the move

	void draw_label(QPainter &painter, const Item &item);
	const Item *hit(QPoint pos) const;
	void raise_mouse_event(const Item *target, Event event, const QMouseEvent *e);
};

} // namespace launcher
