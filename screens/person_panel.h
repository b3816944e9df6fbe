// What the control panel does when the current person is knocked out, comes round or ends
// (placeholders until the panel screens land: screens/pending_person_panel.cpp).
#pragma once

struct OPPN;

// The current person went down or came round: on the game screen, its panel and person view.
void PanelShowsPerson(OPPN* person);
// The current person ended: the panel of what is still selected, or none.
void PanelPersonEnded();
