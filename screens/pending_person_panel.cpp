// Placeholders for the panel's answer to the current person's knock-out and end: each reports its
// call and leaves the panel as it is.
#include "behaviour/observer.h"
#include "screens/person_panel.h"

void PanelShowsPerson(OPPN* person) { NotePending("PanelShowsPerson", person); }
void PanelPersonEnded() { NotePending("PanelPersonEnded", nullptr); }
