// A window platform that records what the form asks of it.
#pragma once

#include "layout.h"
#include "platform.h"

#include <set>
#include <string>
#include <vector>

namespace launcher {

std::string utf8(const std::u16string &s);

class FakePlatform : public Platform {
public:
	std::u16string app_path = u"/opt/disc";
	float scale_height = 6750;
	std::set<std::u16string> missing;	// paths that fail to load or start
	std::vector<std::string> log;
	std::u16string prompt, title;		// of the last message box

	std::u16string AppPath() override { return app_path; }
	Picture LoadPicture(const std::u16string &path) override;
	void SetPicture(Control image, int16_t index, const Picture &picture) override;
	float ScaleHeight() override { return scale_height; }
	HWND hWnd() override { return 0x2a; }
	void SetWindowState(int16_t state) override;
	int16_t MsgBox(const std::u16string &prompt, int16_t buttons,
	    const std::u16string &title) override;
	double Shell(const std::u16string &path, int16_t window_style) override;
	void End() override { log.push_back("End"); }
	int32_t ReleaseCapture() override;
	intptr_t SendMessageA(HWND window, uint32_t message, uintptr_t wparam,
	    intptr_t lparam) override;
};

} // namespace launcher
