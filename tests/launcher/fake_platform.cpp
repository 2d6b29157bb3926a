/*
 * Converts UTF-16 test strings to UTF-8 and implements the platform by appending one text line per
 * call to `log`, in call order, so tests compare whole sequences. Paths in `missing` make
 * `LoadPicture` and `Shell` throw `Failure` after logging. `MsgBox` keeps the last prompt and
 * title and answers `vbOK`.
 */
#include "fake_platform.h"

namespace launcher {

std::string utf8(const std::u16string &s)
{
	std::string out;
	for (size_t i = 0; i < s.size(); ++i) {
		char32_t c = s[i];
		if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size())
			c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
		if (c < 0x80) {
			out += static_cast<char>(c);
		} else if (c < 0x800) {
			out += static_cast<char>(0xC0 | c >> 6);
			out += static_cast<char>(0x80 | (c & 0x3F));
		} else if (c < 0x10000) {
			out += static_cast<char>(0xE0 | c >> 12);
			out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
			out += static_cast<char>(0x80 | (c & 0x3F));
		} else {
			out += static_cast<char>(0xF0 | c >> 18);
			out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
			out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
			out += static_cast<char>(0x80 | (c & 0x3F));
		}
	}
	return out;
}

static std::string name_of(Control c)
{
	// The name comes from the form's design list; any id not found there is logged as "Form".
	for (const ControlDesign &d : frmMain_design().controls)
		if (d.id == c)
			return d.name;
	return "Form";
}

Picture FakePlatform::LoadPicture(const std::u16string &path)
{
	// Logging comes before the throw, so a failed load still shows as attempted, followed by the
	// failure the form reports.
	log.push_back("LoadPicture " + utf8(path));
	if (missing.count(path))
		throw Failure(u"cannot load " + path);
	return Picture{path, nullptr};
}

void FakePlatform::SetPicture(Control image, int16_t index, const Picture &picture)
{
	std::string entry = "Picture " + name_of(image);
	// A negative index means a control that is not in an array; index 0 of PicCCAN logs as
	// "PicCCAN(0)".
	if (index >= 0)
		entry.append("(").append(std::to_string(index)).append(")");
	log.push_back(entry.append(" ").append(utf8(picture.path)));
}

void FakePlatform::SetWindowState(int16_t state)
{
	log.push_back("WindowState " + std::to_string(state));
}

int16_t FakePlatform::MsgBox(const std::u16string &p, int16_t buttons, const std::u16string &t)
{
	prompt = p;
	title = t;
	log.push_back("MsgBox " + std::to_string(buttons));
	return vbOK;
}

double FakePlatform::Shell(const std::u16string &path, int16_t window_style)
{
	log.push_back("Shell " + utf8(path) + " " + std::to_string(window_style));
	if (missing.count(path))
		throw Failure(u"cannot start " + path);
	return 4242;
}

int32_t FakePlatform::ReleaseCapture()
{
	log.push_back("ReleaseCapture");
	return 1;
}

intptr_t FakePlatform::SendMessageA(HWND window, uint32_t message, uintptr_t wparam, intptr_t lparam)
{
	log.push_back("SendMessageA " + std::to_string(window) + " " + std::to_string(message) +
	    " " + std::to_string(wparam) + " " + std::to_string(lparam));
	return 0;
}

} // namespace launcher
