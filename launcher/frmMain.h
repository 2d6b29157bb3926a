// The launcher's one window: its handlers and the form variable HoverFlag.
#pragma once

#include "platform.h"

namespace launcher {

// The notice shown before a package's installer starts.
extern const char16_t notice_title[];
extern const char16_t notice_text[];

class frmMain : public EventSink {
public:
	explicit frmMain(Platform &platform) : p(platform) {}

	// Calls the handler bound to the event, if the control has one.
	void dispatch(const EventArgs &e) override;

	// 1 once a package button may show its hover or pressed face.
	int16_t HoverFlag = 0;

	void Form_Load();
	void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
	void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y);

	void Image1_Click();
	void Image1_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
	void Image1_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
	void Image1_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
	void QuitPic_Click();
	void QuitPic_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
	void QuitPic_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
	void QuitPic_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

	void PicCCAN_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
	void PicCCAN_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
	void PicCCAN_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
	void PicACAN_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
	void PicACAN_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
	void PicACAN_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
	void PicWLAN_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
	void PicWLAN_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
	void PicWLAN_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);

	void PicCCAN_Click(int16_t Index);
	void LabCCEJ_Click(int16_t Index);
	void PicACAN_Click(int16_t Index);
	void LabACEJ_Click(int16_t Index);
	void PicWLAN_Click(int16_t Index);
	void LabWLSJ_Click(int16_t Index);

private:
	Platform &p;

	void show(Control image, int16_t index, const char16_t *file);
	void install(const char16_t *installer);
};

} // namespace launcher
