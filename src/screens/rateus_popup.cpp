/*
 * Both answers go back to the scene before once their press is done; a yes opens the review page
 * first.
 */
#include "screens/rateus_popup.h"

#include "app/navigation.h"
#include "app/obj_class.h"
#include "app/store_links.h"

namespace game {

void Rateus_Popup::CallNow() {
    pressToLeave(RateNowItem, [this] { NowRate(); });
}

void Rateus_Popup::NowRate() {
    ObjClass::MoreGameLink(ReviewPage);
    goBack();
}

void Rateus_Popup::CallNotNow() {
    pressToLeave(RateLaterItem, [this] { LaterMethod(); });
}

void Rateus_Popup::LaterMethod() {
    goBack();
}

} // namespace game
