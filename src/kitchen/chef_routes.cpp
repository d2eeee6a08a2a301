#include "core/routes.h"
#include "kitchen/character_object.h"
#include "kitchen/map.h"

namespace dunelark {
namespace {

constexpr std::string_view kBbqLists[] = {"BBQ_LstCharWaitToPoint", "BBQ_LstPaymentToPoint", "BBQ_LstFood1ToPoint",
                                          "BBQ_LstFood2ToPoint",    "BBQ_LstTable1ToPoint",  "BBQ_LstTable2ToPoint"};

}  // namespace

void CharacterObject::GenerateListPositionBBQ() {
    if (const std::vector<int>* route = RouteToTap(kBbqLists)) LstPositionMove = *route;
}

Vec2 CharacterObject::NextPosBBQ() const {
    return NextPosAlong(kBbqLists);
}

// Null when she is not on her way to a tap, or her zone has no list.
const std::vector<int>* CharacterObject::RouteToTap(RouteLists listsByZone) const {
    if (MoveTarget != Target::PAYMENT || std::size_t(IndexPos) >= listsByZone.size()) return nullptr;
    return &Routes::List(listsByZone[IndexPos]).at(CurrentIndexTouch);
}

Vec2 CharacterObject::NextPosAlong(RouteLists listsByZone) const {
    const std::vector<int>* route = RouteToTap(listsByZone);
    return route ? Map::Instance()->LstNodePostion.at(route->at(indexPos)) : Vec2{0};
}

}  // namespace dunelark
