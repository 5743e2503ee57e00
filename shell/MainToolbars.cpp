#include "shell/MainToolbars.h"

#include <string>

namespace quarnel::shell {

namespace {

constexpr ToolButtonSpec Separator{"", "", ""};

constexpr ToolButtonSpec MainButtons[] = {
    {"NEW", "Нов файл", ""},
    {"OPEN", "Отвори файл", ""},
    {"SAVE", "Запис на текущия файл", ""},
    {"COPYIMAGE BITMAP", "Копира екрана като Bitmap", "C"},
    {"PRINT", "Отпечатване на екрана", ""},
    Separator,
    {"UNDO", "Отмени", ""},
    {"REDO", "Повтори", ""},
    Separator,
    {"OPTIONS", "Настройки на програмата", ""},
    {"VIEWLABELS", "Надписи и символи", "C"},
    {"SELECTALL", "Маркирай всичко", "C"},
    {"DESELECTALL", "Отмаркирай", "C"},
    {"VIEW3D", "Преглед в 3D", ""},
    {"RUN", "Стартиране на изчисленията", ""},
    {"POST", "Преглед на резултатите", ""},
};

constexpr ToolButtonSpec ViewButtons[] = {
    Separator,
    {"ZOOM IN", "Увеличи мащаба", "C"},
    {"ZOOM OUT", "Намали мащаба", "C"},
    {"ZOOM WINDOW", "Увеличи в рамка", ""},
    {"ZOOM LIMITS", "Увеличи всичко", "C"},
    {"RTPAN", "Отместване", ""},
    {"REDRAW", "Пречертай", "C"},
};

constexpr ToolButtonSpec ModifyButtons[] = {
    Separator,
    {"DELETE", "Изтрий", "C"},
    {"MOVE", "Транслация (преместване)", "C"},
    {"ROTATE", "Ротация", "C"},
    {"SCALE", "Подобие", "C"},
    {"MIRROR", "Симетрия", "C"},
    {"OFFSET", "Упоредно отместване", "C"},
    {"REPLICATE", "Размножаване", "C"},
};

constexpr ToolButtonSpec DrawingButtons[] = {
    Separator,
    {"POINT", "Чертане на точки", ""},
    {"LINE", "Чертане на линии", ""},
    {"POLYLINE", "Чертане на полилинии", ""},
    {"RECTANGLE", "Чертане на правоъгълници", ""},
    {"POLYGON", "Чертане на полигони", ""},
    {"CIRCLE", "Чертане на кръговe", ""},
    {"TEXT", "Чертане на свободен текст", ""},
    {"WEIGHT", "Тегловни коефициенти", ""},
};

constexpr ToolButtonSpec StructureButtons[] = {
    {"LAYER", "Слоеве", ""},
    Separator,
    {"PLATE", "Контур на плоча", ""},
    {"BEAM", "Греда", ""},
    {"COLUMN", "Колона", ""},
    {"WALL", "Стена", ""},
    {"SECTION PRE", "Размери предварително сечение", ""},
    {"THICKNESS", "Дебелини на стени и плочи", ""},
    {"LABELS", "Номера на конструктивни елементи", ""},
    {"VLSLABELS", "Номера на ВНК", ""},
    {"CASE", "Състояния на натоварване", ""},
    {"LOAD PRE", "Предварителни натоварвания", ""},
    {"MASSPROP", "Инерционни характеристики на етажа", ""},
};

constexpr ToolButtonSpec ModelButtons[] = {
    {"MESH", "Мрежа възли и елементи", ""},
    Separator,
    {"JOINT", "Чертане на възли", ""},
    {"ELEMENT", "Чертане на елементи", ""},
    {"AREA", "Чертане на площи", ""},
    {"TYPE", "Тип стави", ""},
    {"MATERIAL", "Тип материал", ""},
    {"SECTION CONC", "Тип сечение", ""},
    {"SECTION STEEL", "", ""},
    {"ZONES", "Тип безкрайно корави зони", ""},
    {"SUPPORT", "Опори", ""},
    {"LOAD JOINT", "Възлови товари", ""},
    {"LOAD POINT", "Точкови товари", ""},
    {"LOAD LINE", "Разпределени товари", ""},
    {"LOAD TEMP", "Температурни товари", ""},
};

constexpr ToolButtonSpec DesignButtons[] = {
    {"CONCRETE", "Тип бетон", ""},
    {"BAR", "Тип стомана за надлъжна армировка", ""},
    {"STIRRUP", "Тип стомана за напречна армировка", ""},
    Separator,
    {"COVER BOTTOM", "Бетонно покритие долна армировка", ""},
    {"COVER TOP", "Бетонно покритие горна армировка", ""},
    {"SYMMETRY NO", "Несиметрично армиране", ""},
    {"SYMMETRY YES", "Симетрично армиране", ""},
    {"SHEARC", "Проекция на опасната пукнатина за напречни сили", ""},
    {"SHEARNW", "Срезност на стремената", ""},
    {"GAMA", "Коефициенти за условие на работа", ""},
    Separator,
    {"DESIGNSTART", "Оразмеряване", ""},
    Separator,
    {"DRAWAS 0", "Не чертай аримровка", ""},
    {"DRAWAS 1", "Схема долна армировка", ""},
    {"DRAWAS 2", "Схема горна армировка", ""},
    {"DRAWAS 3", "Схема напречна армировка", ""},
    {"DRAWAS 4", "Схема надлъжна армировка за усукване", ""},
    {"DRAWAS 5", "Схема стремена за усукване", ""},
    Separator,
    {"SELECTION", "Чертай само маркирани елементи", ""},
    {"DXFOUT", "Запис на DXF файл на текущата схема", ""},
};

constexpr ToolbarSpec Toolbars[] = {
    {"Main", "tbrMain", MainButtons, true},
    {"Modify", "tbrModify", ModifyButtons, true},
    {"View", "tbrView", ViewButtons, true},
    {"Structure", "tbrStructure", StructureButtons, true},
    {"Model", "tbrModel", ModelButtons, true},
    {"Drawing", "tbrDrawing", DrawingButtons, true},
    {"Design", "tbrDesign", DesignButtons, false},
};

constexpr SnapButtonSpec Snaps[] = {
    {"All", "Магнит към всичко", 0},
    {"Joi", "Възел", 1},
    {"End", "Крайна точка", 2},
    {"Mid", "Средна точка", 3},
    {"Int", "Пресечна точка", 4},
    {"Per", "Перпендикуляр", 5},
    {"Poi", "Точка", 6},
    {"Cen", "Център", 7},
    {"Qua", "Квадрант", 8},
};

} // namespace

std::span<const ToolbarSpec> CommandToolbars() {
    return Toolbars;
}

std::span<const SnapButtonSpec> SnapButtons() {
    return Snaps;
}

std::string ToolTipWithKey(std::string_view toolTip, std::string_view key) {
    std::string text(toolTip);
    text += " [";
    text += key;
    text += "]";
    return text;
}

} // namespace quarnel::shell
