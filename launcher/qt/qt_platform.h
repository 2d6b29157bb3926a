// The window platform's services on Linux and Qt: the launcher's folder,
// pictures, message boxes, starting a program, the end, and the move of the
// window (Window, window.h, is the window itself).
#pragma once

#include "platform.h"
#include "window.h"

#include <QString>

#include <functional>

namespace launcher {

// Maps the form's font names to a CJK font this machine has (fontconfig
// rule compiled into the program).  Call before the application starts.
void load_font_rules();

class QtPlatform final : public Platform {
public:
	// app_dir is the launcher's folder as the system gives it; end is how
	// the launcher ends (at once, by default).
	QtPlatform(Window &window, const QString &app_dir, std::function<void()> end = {});

	// Raises Load on the form, then shows the window centred on the screen.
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

private:
	Window &window;
	QString app_dir;
	std::function<void()> end;
	bool ended = false;

	QString file_name(const std::u16string &path);
};

} // namespace launcher
