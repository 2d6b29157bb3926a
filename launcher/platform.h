// The window platform the launcher's form is written against.
//
// The form (frmMain.cpp) knows only this interface: the Qt implementation
// (qt/) gives it a real window, the tests a recording fake.  Texts are UTF-16
// as the form keeps them.  A path is the launcher's folder as AppPath gives
// it, followed by a fixed name written with '\' ("\image\AN41.gif"): where
// the platform opens or starts the file it maps the fixed name's separators
// to '/' and leaves the folder as it stands.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace launcher {

// The form's controls, front to back as they lie on the window.
enum class Control {
	Image1, QuitPic, Image5, Image4, Image3, Image2,
	Label15, Label14, Label13, Label12,
	LabWLSJ, LabACEJ, LabCCEJ, PicWLAN, PicACAN, PicCCAN,
	Label7, Label8, Label9, Label3, Label4, Label5, Label6,
	Form,	// the window itself, where no control lies
};

enum class Event { Load, Click, MouseDown, MouseMove, MouseUp };

// Mouse buttons and shift keys as the handlers receive them.
enum : int16_t { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum : int16_t { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Message box styles and answers, window states, show states.
enum : int16_t { vbOKOnly = 0, vbCritical = 16, vbQuestion = 32, vbExclamation = 48,
	vbInformation = 64 };
enum : int16_t { vbOK = 1 };
enum : int16_t { vbNormal = 0, vbMinimized = 1 };
enum : int16_t { vbMinimizedFocus = 2 };

// What user32 calls the window's handle and the messages we send it.
using HWND = uintptr_t;
constexpr uint32_t WM_NCLBUTTONDOWN = 0xA1;
constexpr intptr_t HTCAPTION = 2;

// One event as the platform raises it.  Index is the element of a control
// array (-1 for a control that is not one); the mouse fields are those of
// MouseDown, MouseMove and MouseUp, x and y in twips.
struct EventArgs {
	Control control = Control::Form;
	Event event = Event::Load;
	int16_t index = -1;
	int16_t button = 0;
	int16_t shift = 0;
	float x = 0;
	float y = 0;
};

constexpr int twips_per_pixel = 15;

// A failure no handler traps: a picture that cannot be loaded, a program
// that cannot be started.  The text names the file and the reason.
class Failure : public std::exception {
public:
	explicit Failure(std::u16string what_failed) : text(std::move(what_failed)) {}
	const char *what() const noexcept override { return "untrapped failure"; }
	std::u16string text;
};

// A decoded picture: each platform defines it as its own.
struct PictureData;

// A picture loaded from a file.  The form only hands it on to SetPicture.
struct Picture {
	std::u16string path;	// as the form asked for it
	std::shared_ptr<const PictureData> data;	// none: no picture
};

class Platform {
public:
	virtual ~Platform() = default;

	// The launcher's own folder, no trailing separator except at the root.
	virtual std::u16string AppPath() = 0;
	// Reads and decodes a GIF or JPEG file anew; throws Failure.
	virtual Picture LoadPicture(const std::u16string &path) = 0;
	// Shows the picture in an image control, at its own size.  Index is the
	// element of a control array, -1 otherwise; throws Failure for an
	// element the array does not have.
	virtual void SetPicture(Control image, int16_t index, const Picture &picture) = 0;
	// The client area's height in twips.
	virtual float ScaleHeight() = 0;
	virtual HWND hWnd() = 0;
	virtual void SetWindowState(int16_t state) = 0;
	// A modal message box; returns the button that closed it.
	virtual int16_t MsgBox(const std::u16string &prompt, int16_t buttons,
	    const std::u16string &title) = 0;
	// Starts a program file as a process of its own, the path as it stands
	// and no arguments, without waiting.  Returns its process id; throws
	// Failure when it cannot be started.  A window_style is what the program
	// is asked to show itself as; a platform without show states starts it
	// in its normal state.
	virtual double Shell(const std::u16string &path, int16_t window_style) = 0;
	// Ends the launcher at once.
	virtual void End() = 0;

	// user32: together they let the window move with the pointer until the
	// button is released.  SendMessageA may return at once and let the move
	// go on in the event loop.
	virtual int32_t ReleaseCapture() = 0;
	virtual intptr_t SendMessageA(HWND window, uint32_t message, uintptr_t wparam,
	    intptr_t lparam) = 0;
};

// What receives the platform's events: the form.
class EventSink {
public:
	virtual ~EventSink() = default;
	virtual void dispatch(const EventArgs &event) = 0;
};

// Raises one event on the form.  A failure the handler does not trap stops
// it where it happened; it is reported in an error box and the launcher
// ends once the box is closed.
void raise_event(Platform &platform, EventSink &form, const EventArgs &event);

} // namespace launcher
