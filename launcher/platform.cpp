/*
 * Dispatches one event to the form; an escaping Failure is shown, then the launcher ends.
 */
#include "platform.h"

namespace launcher {

void raise_event(Platform &platform, EventSink &form, const EventArgs &event)
{
	try {
		form.dispatch(event);
	} catch (const Failure &failure) {
		platform.MsgBox(failure.text, vbCritical, u"Setup");
		platform.End();
	}
}

} // namespace launcher
