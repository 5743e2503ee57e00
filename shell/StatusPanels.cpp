#include "shell/StatusPanels.h"

namespace quarnel::shell {

namespace {

constexpr StatusPanelSpec Panels[] = {
    {"Status", "Изберете команда. За повтаряне на командата натиснете Enter или Space",
     "Показва помощна информация", false},
    {"Coords", "", "Координати", false},
    {"Mode", "Препроцесор", "Режим на работа", false},
    {"Layer", "0", "Текущ графичен слой", false},
    {"Grid", "МРЕЖА", "Вкл. изкл. чертане на помощна мрежа", true},
    {"Snap", "ЗАКР", "Вкл./изкл. закръгляване на координатите", true},
    {"Ortho", "ОРТО", "Вкл./изкл. ортогонално чертане", true},
    {"OSnap", "МАГН", "Вкл./изкл. магнит към характерни точки", true},
    {"OsnapMode", "", "Текущ магнит", false},
    {"UNITS", "", "Мерни единици за всички входни данни и резултати", false},
};

} // namespace

std::span<const StatusPanelSpec> StatusPanels() {
    return Panels;
}

} // namespace quarnel::shell
