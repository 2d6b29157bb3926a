// The window platform on Qt Widgets: one borderless window that draws the
// form's windowless controls itself and raises their events on the form.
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

// Maps the form's font names to a CJK font this machine has (fontconfig
// rule compiled into the program).  Call before the application starts.
void load_font_rules();

class Window final : public QWidget, public Platform {
public:
	// app_dir is what AppPath reports; end is how the launcher ends (at
	// once, by default).
	Window(const FormDesign &design, const QString &app_dir,
	    std::function<void()> end = {});

	// Raises Load on the form and shows the window centred on the screen.
	void start(EventSink &form);

	std::u16string AppPath() override;
	Picture LoadPicture(const std::u16string &path) override;
	void SetPicture(Control image, int16_t index, const Picture &picture) override;
	float ScaleHeight() override;
	HWND hWnd() override;
	void SetWindowState(int16_t state) override;
	int16_t MsgBox(const std::u16string &prompt, int16_t buttons,
	    const std::u16string &title) override;
	double Shell(const std::u16string &path, int16_t window_style) override;
	void End() override;
	int32_t ReleaseCapture() override;
	intptr_t SendMessageA(HWND window, uint32_t message, uintptr_t wparam,
	    intptr_t lparam) override;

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
	QString app_dir;
	std::function<void()> end;
	EventSink *form = nullptr;
	bool ended = false;

	const Item *captured = nullptr;	// takes the mouse from a press on
	bool form_captured = false;	// ... to the release
	bool moving = false;		// the window follows the pointer
	QPoint move_origin;		// window position and pointer at the
	QPoint move_pointer;		// start of the move
	QPoint last_press;		// global, of the last press

	void draw_label(QPainter &painter, const Item &item);
	const Item *hit(QPoint pos) const;
	void raise(const Item *target, Event event, const QMouseEvent *e);
	void move_with_pointer();
};

} // namespace launcher
