// Placeholders for the undesirables sent out of their abodes and their announcements, until
// they are built: each reports its call; nobody is sent and nothing is told.
#include "behaviour/observer.h"
#include "city/complaints.h"

OPPN* SendOutUndesirables(HOUSE*, int32_t) {
  NotePending("SendOutUndesirables", nullptr);
  return nullptr;
}

void AnnounceUndesirable(OPPN* undesirable, HOUSE*, OPPN*) { NotePending("AnnounceUndesirable", undesirable); }
