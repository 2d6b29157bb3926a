// The handlers of frmMain.
//
// Every run-time file lies in the image folder beside the launcher: its path
// is the launcher's folder joined as it stands with the file's fixed name
// (image_files.h), asked for afresh and read afresh at each use.  No handler
// traps a failure; the platform reports it and ends the launcher
// (raise_event).
#include "frmMain.h"
#include "image_files.h"

namespace launcher {

const char16_t notice_title[] = u"软件使用提示";
const char16_t notice_text[] =
    u"如果您机器上没有安装“.NET FrameWork2.0”，请安装\n"
    u"（安装光盘Res文件夹下的“dotnetfxcn.exe”即可），\n"
    u"否则不能正常运行模拟软件！";

void frmMain::show(Control image, int16_t index, const char16_t *file)
{
	Picture picture = p.LoadPicture(p.AppPath() + file);
	p.SetPicture(image, index, picture);
}

// ---- the window -------------------------------------------------------

void frmMain::Form_Load()
{
	HoverFlag = 0;
}

// A press on the top tenth of the bare background drags the window: the
// system takes it for a press on a title bar.
void frmMain::Form_MouseDown(int16_t, int16_t, float, float Y)
{
	float band = static_cast<float>(p.ScaleHeight() / 10);
	if (band > Y) {
		p.ReleaseCapture();
		p.SendMessageA(p.hWnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
	}
}

// Back on the background: the buttons lose their hover or pressed face if
// one may show, the title images always lose theirs.
void frmMain::Form_MouseMove(int16_t, int16_t, float, float)
{
	if (HoverFlag == 1) {
		show(Control::PicCCAN, 0, image::AN41);
		show(Control::PicACAN, 0, image::AN41);
		show(Control::PicWLAN, 0, image::AN41);
		HoverFlag = 0;
	}
	show(Control::Image1, -1, image::MainMin1);
	show(Control::QuitPic, -1, image::MainMax1);
}

// ---- the title images ---------------------------------------------------

void frmMain::Image1_Click()
{
	p.SetWindowState(vbMinimized);
}

void frmMain::Image1_MouseDown(int16_t, int16_t, float, float)
{
	show(Control::Image1, -1, image::MainMin3);
}

void frmMain::Image1_MouseMove(int16_t, int16_t, float, float)
{
	show(Control::Image1, -1, image::MainMin2);
}

void frmMain::Image1_MouseUp(int16_t, int16_t, float, float)
{
	show(Control::Image1, -1, image::MainMin1);
}

void frmMain::QuitPic_Click()
{
	p.End();
}

void frmMain::QuitPic_MouseDown(int16_t, int16_t, float, float)
{
	show(Control::QuitPic, -1, image::MainMax3);
	HoverFlag = 1;
}

void frmMain::QuitPic_MouseMove(int16_t, int16_t, float, float)
{
	show(Control::QuitPic, -1, image::MainMax2);
	HoverFlag = 1;
}

void frmMain::QuitPic_MouseUp(int16_t, int16_t, float, float)
{
	show(Control::QuitPic, -1, image::MainMax1);
	HoverFlag = 1;
}

// ---- the package buttons ------------------------------------------------

void frmMain::PicCCAN_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
	show(Control::PicCCAN, Index, image::AN43);
}

void frmMain::PicCCAN_MouseMove(int16_t Index, int16_t, int16_t, float, float)
{
	show(Control::PicCCAN, Index, image::AN42);
	HoverFlag = 1;
}

void frmMain::PicCCAN_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
	show(Control::PicCCAN, Index, image::AN41);
}

void frmMain::PicACAN_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
	show(Control::PicACAN, Index, image::AN43);
}

void frmMain::PicACAN_MouseMove(int16_t Index, int16_t, int16_t, float, float)
{
	show(Control::PicACAN, Index, image::AN42);
	HoverFlag = 1;
}

void frmMain::PicACAN_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
	show(Control::PicACAN, Index, image::AN41);
}

void frmMain::PicWLAN_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
	show(Control::PicWLAN, Index, image::AN43);
}

void frmMain::PicWLAN_MouseMove(int16_t Index, int16_t, int16_t, float, float)
{
	show(Control::PicWLAN, Index, image::AN42);
	HoverFlag = 1;
}

void frmMain::PicWLAN_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
	show(Control::PicWLAN, Index, image::AN41);
}

// ---- the install action -------------------------------------------------

// The notice, then the package's installer, then the end.  The answer to
// the notice is not looked at: there is no way to cancel.
void frmMain::install(const char16_t *installer)
{
	p.MsgBox(notice_text, vbInformation, notice_title);
	p.Shell(p.AppPath() + installer, vbMinimizedFocus);
	p.End();
}

void frmMain::PicCCAN_Click(int16_t) { install(image::PKGSETB); }
void frmMain::LabCCEJ_Click(int16_t) { install(image::PKGSETB); }
void frmMain::PicACAN_Click(int16_t) { install(image::PKGSETA); }
void frmMain::LabACEJ_Click(int16_t) { install(image::PKGSETA); }
void frmMain::PicWLAN_Click(int16_t) { install(image::PKGSETC); }
void frmMain::LabWLSJ_Click(int16_t) { install(image::PKGSETC); }

// ---- binding of events to handlers --------------------------------------

void frmMain::dispatch(const EventArgs &e)
{
	using C = Control;
	using E = Event;
	const int16_t i = e.index, b = e.button, s = e.shift;
	const float x = e.x, y = e.y;

	switch (e.control) {
	case C::Form:
		if (e.event == E::Load) Form_Load();
		if (e.event == E::MouseDown) Form_MouseDown(b, s, x, y);
		if (e.event == E::MouseMove) Form_MouseMove(b, s, x, y);
		break;
	case C::Image1:
		if (e.event == E::Click) Image1_Click();
		if (e.event == E::MouseDown) Image1_MouseDown(b, s, x, y);
		if (e.event == E::MouseMove) Image1_MouseMove(b, s, x, y);
		if (e.event == E::MouseUp) Image1_MouseUp(b, s, x, y);
		break;
	case C::QuitPic:
		if (e.event == E::Click) QuitPic_Click();
		if (e.event == E::MouseDown) QuitPic_MouseDown(b, s, x, y);
		if (e.event == E::MouseMove) QuitPic_MouseMove(b, s, x, y);
		if (e.event == E::MouseUp) QuitPic_MouseUp(b, s, x, y);
		break;
	case C::PicCCAN:
		if (e.event == E::Click) PicCCAN_Click(i);
		if (e.event == E::MouseDown) PicCCAN_MouseDown(i, b, s, x, y);
		if (e.event == E::MouseMove) PicCCAN_MouseMove(i, b, s, x, y);
		if (e.event == E::MouseUp) PicCCAN_MouseUp(i, b, s, x, y);
		break;
	case C::PicACAN:
		if (e.event == E::Click) PicACAN_Click(i);
		if (e.event == E::MouseDown) PicACAN_MouseDown(i, b, s, x, y);
		if (e.event == E::MouseMove) PicACAN_MouseMove(i, b, s, x, y);
		if (e.event == E::MouseUp) PicACAN_MouseUp(i, b, s, x, y);
		break;
	case C::PicWLAN:
		if (e.event == E::Click) PicWLAN_Click(i);
		if (e.event == E::MouseDown) PicWLAN_MouseDown(i, b, s, x, y);
		if (e.event == E::MouseMove) PicWLAN_MouseMove(i, b, s, x, y);
		if (e.event == E::MouseUp) PicWLAN_MouseUp(i, b, s, x, y);
		break;
	case C::LabCCEJ:
		if (e.event == E::Click) LabCCEJ_Click(i);
		break;
	case C::LabACEJ:
		if (e.event == E::Click) LabACEJ_Click(i);
		break;
	case C::LabWLSJ:
		if (e.event == E::Click) LabWLSJ_Click(i);
		break;
	default:
		break;	// the feature icons and the other labels handle nothing
	}
}

} // namespace launcher
