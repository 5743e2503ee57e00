#include "shell/MenuTags.h"

#include <algorithm>
#include <string>

namespace quarnel::shell {

namespace {

constexpr MenuItemSpec Sub(std::string_view parent, std::string_view name, std::string_view caption,
                           std::string_view tag) {
    return {parent, name, caption, "", tag, "", true};
}

constexpr MenuItemSpec Items[] = {
    Sub("", "mnuFile", "&Файл", "1234"),
    {"mnuFile", "mnuFileNew", "&Нов", "Ctrl+N", "1234C", "NEW"},
    {"mnuFile", "mnuFileOpen", "&Отвори", "Ctrl+O", "1234C", "OPEN"},
    {"mnuFile", "mnuFileSave", "&Запис", "Ctrl+S", "134C", "SAVE"},
    {"mnuFile", "mnuFileSaveAs", "Запис &като...", "", "1C", "SAVEAS"},
    {"mnuFile", "mnuFileProperties", "Заглавна &информация", "", "1C", ""},
    {"mnuFile", "mnuFilePrint", "Печат на принтер", "Ctrl+P", "1234C", "PRINT"},
    Sub("mnuFile", "mnuFilePurge", "&Компресирай", "1234"),
    {"mnuFilePurge", "mnuFilePurgeJoints", "&Възли", "", "1C", ""},
    {"mnuFilePurge", "mnuFilePurgeMaterials", "&Материали", "", "1C", ""},
    {"mnuFilePurge", "mnuFilePurgeSections", "&Напречни сечения", "", "1C", ""},
    {"mnuFilePurge", "mnuFilePurgeOffsets", "&БКЗ", "", "1C", ""},
    {"mnuFilePurge", "mnuFilePurgeSprings", "&Опори", "", "1C", ""},
    {"mnuFilePurge", "mnuFilePurgeBeams", "&Греди", "", "1C", ""},
    {"mnuFilePurge", "mnuFilePurgePlates", "&Тип плоча", "", "1C", ""},
    {"mnuFilePurge", "mnuFilePurgeAll", "&Всичко", "", "1C", "PURGE"},
    Sub("mnuFile", "mnuFileInsert", "&Вмъкни", "1234"),
    {"mnuFileInsert", "mnuFileInsertModel", "&Модел", "", "1C", ""},
    {"mnuFileInsert", "mnuFileInsertStructure", "&Конструкция", "Ctrl+I", "1C", ""},
    {"mnuFileInsert", "mnuFileInsertDrawing", "&Графика", "", "1C", ""},
    {"mnuFileInsert", "mnuFileInsertAll", "&Всичко", "", "1C", "FILEIN"},
    {"mnuFileInsert", "mnuFileInsertDXF", "DXF &файл", "", "1C", "DXFIN"},
    {"mnuFile", "mnuFileList(1)", "", "", "1234C", ""},
    {"mnuFile", "mnuFileList(2)", "", "", "1234C", ""},
    {"mnuFile", "mnuFileList(3)", "", "", "1234C", ""},
    {"mnuFile", "mnuFileList(4)", "", "", "1234C", ""},
    {"mnuFile", "mnuFileList(5)", "", "", "1234C", ""},
    {"mnuFile", "mnuFileList(6)", "", "", "1234C", ""},
    {"mnuFile", "mnuFileList(7)", "", "", "1234C", ""},
    {"mnuFile", "mnuFileList(8)", "", "", "1234C", ""},
    {"mnuFile", "mnuFileList(9)", "", "", "1234C", ""},
    {"mnuFile", "mnuFileList(10)", "", "", "1234C", ""},
    {"mnuFile", "mnuExit", "&Изход", "", "1234C", ""},

    Sub("", "mnuEdit", "&Редактор", "1234"),
    {"mnuEdit", "mnuEditLayers", "&Слоеве", "", "1C", "LAYER"},
    {"mnuEdit", "mnuEditUndo", "&Отмени", "Ctrl+Z", "1234C", "UNDO"},
    {"mnuEdit", "mnuEditRedo", "&Повтори", "Alt+Backspace", "1234C", "REDO"},
    {"mnuEdit", "mnuEditMatch", "Размножи &свойства", "Ctrl+U", "134C", "MATCHPROP"},
    {"mnuEdit", "mnuEditDelete", "&Изтрий", "Del", "1C", "DELETE"},
    {"mnuEdit", "mnuEditCopy", "&Копирай елементи", "Ctrl+C", "1C", ""},
    {"mnuEdit", "mnuEditPaste", "&Постави елементи", "Ctrl+V", "1C", ""},
    {"mnuEdit", "mnuEditCopyBitmap", "Копирай &Bitmap", "Ctrl+B", "1234", "COPYIMAGE BITMAP"},
    {"mnuEdit", "mnuEditCopyMetafile", "Копирай &Metafile", "Ctrl+M", "1234", "COPYIMAGE METAFILE"},
    {"mnuEdit", "mnuEditMove", "&Транслация", "Ctrl+F1", "1C", "MOVE"},
    {"mnuEdit", "mnuEditRotate", "&Ротация", "Ctrl+F2", "1C", "ROTATE"},
    {"mnuEdit", "mnuEditScale", "&Подобие", "Ctrl+F3", "1C", "SCALE"},
    {"mnuEdit", "mnuEditMirror", "&Симетрия", "Ctrl+F4", "1C", "MIRROR"},
    {"mnuEdit", "mnuEditReplicate", "Ра&змножаване", "Ctrl+F5", "1C", "REPLICATE"},
    {"mnuEdit", "mnuEditOffset", "Отместване", "Ctrl+F6", "1C", "OFFSET"},
    {"mnuEdit", "mnuEditGetDist", "Мери разстояние/ъгъл", "Ctrl+G", "1234C", "DISTANCE"},

    Sub("", "mnuSelect", "&Маркирай", "1234"),
    {"mnuSelect", "mnuSelectPoint", "С &посочване", "", "1234", ""},
    {"mnuSelect", "mnuSelectAll", "Маркирай &всичко", "Ctrl+A", "1234", "SELECTALL"},
    {"mnuSelect", "mnuDeselectAll", "Маркирай &нищо", "Ctrl+D", "1234", "DESELECTALL"},
    {"mnuSelect", "mnuSelectJoints", "&Номера възли...", "", "1234F", ""},
    {"mnuSelect", "mnuSelectElements", "&Номера елементи...", "", "1234F", ""},
    {"mnuSelect", "mnuSelectX", "По &Х", "", "1234F", ""},
    {"mnuSelect", "mnuSelectY", "По &У", "", "1234F", ""},
    {"mnuSelect", "mnuSelectType", "Тип елемент", "", "1234F", ""},
    {"mnuSelect", "mnuSelectMat", "Материал", "", "1234F", ""},
    {"mnuSelect", "mnuSelectSec", "Сечение", "", "1234F", ""},
    {"mnuSelect", "mnuSelectOffsets", "Безкр. корави зони", "", "1234F", ""},
    {"mnuSelect", "mnuSelectBeamType", "Тип греда", "", "1234F", ""},
    {"mnuSelect", "mnuSelectColumns", "&Колони", "", "1M", ""},
    {"mnuSelect", "mnuSelectBeams", "&Греди", "", "1M", ""},
    {"mnuSelect", "mnuSelectWalls", "&Стени", "", "1M", ""},
    {"mnuSelect", "mnuSelectPlate", "&Плоча", "", "1M", ""},

    Sub("", "mnuMesh", "&Мрежа", "1234"),
    {"mnuMesh", "mnuMeshAuto(0)", "&Автоматична", "", "1C", "MESH"},
    {"mnuMesh", "mnuMeshAuto(1)", "&Само маркираните", "", "1C", "MESH S"},
    {"mnuMesh", "mnuMeshOptimize", "&Оптимално преномериране", "", "1C", "NUM"},

    Sub("", "mnuDraw", "&Чертай", "1234"),
    {"mnuDraw", "mnuDrawJoints", "&Възли", "Ctrl+J", "1CF", "JOINT"},
    {"mnuDraw", "mnuDrawElements", "&Елементи", "Ctrl+E", "1CF", "ELEMENT"},
    {"mnuDraw", "mnuDrawArea", "П&лощи", "", "1CF", "AREA"},
    {"mnuDraw", "mnuDrawPlate", "&Плоча", "", "1CM", "PLATE"},
    {"mnuDraw", "mnuDrawBeam", "&Греда", "", "1CM", "BEAM"},
    {"mnuDraw", "mnuDrawColumn", "&Колона", "", "1CM", "COLUMN"},
    {"mnuDraw", "mnuDrawWall", "&Стена", "", "1CM", "WALL"},
    {"mnuDraw", "mnuDrawPoint", "&Точки", "Ctrl+T", "1CL", "POINT"},
    {"mnuDraw", "mnuDrawLine", "&Линии", "Ctrl+L", "1CL", "LINE"},
    {"mnuDraw", "mnuDrawPolyLine", "&Полилинии", "", "1CL", "POLYLINE"},
    {"mnuDraw", "mnuDrawRectangle", "П&равоъгълници", "Ctrl+R", "1CL", "RECTANGLE"},
    {"mnuDraw", "mnuDrawPolygon", "П&олигони", "Ctrl+Y", "1CL", "POLYGON"},
    {"mnuDraw", "mnuDrawCircle", "&Кръгове", "Ctrl+X", "1CL", "CIRCLE"},
    {"mnuDraw", "mnuDrawText", "Т&екст", "", "1CL", "TEXT"},

    Sub("", "mnuModify", "&Данни", "1234"),
    {"mnuModify", "mnuModifyJointCoords", "Таблица &възли", "F1", "1CF", ""},
    {"mnuModify", "mnuModifyType", "&Тип стави", "F3", "1CF", "TYPE"},
    {"mnuModify", "mnuModifyISZ", "Тип &БКЗ", "F4", "1CF", "ZONES"},
    {"mnuModify", "mnuModifyMaterials", "Тип &материал", "F5", "1CF", "MATERIAL"},
    Sub("mnuModify", "mnuModifySections", "Тип &напречно сечение", "1234"),
    {"mnuModifySections", "mnuModifySectionsRegular", "С&томанобетонно", "F6", "1CF",
     "SECTION CONC"},
    {"mnuModifySections", "mnuModifySectionsSteel", "&Стоманено", "F7", "1CF", "SECTION STEEL"},
    {"mnuModifySections", "mnuModifySectionsGeneral", "П&роизволно", "F8", "1CF",
     "SECTION GENERAL"},
    {"mnuModify", "mnuModifyWinkler", "&Винклерова константа", "F9", "1CF", "WINKLER"},
    Sub("mnuModify", "mnuSupport", "&Опори", "1234"),
    {"mnuSupport", "mnuSupportRestraints", "&Стандартни", "F11", "1CF", "SUPPORT"},
    {"mnuSupport", "mnuSupportSprings", "&Пружинни", "F12", "1CF", "SPRING"},
    Sub("mnuModify", "mnuLoad", "&Товари", "1234"),
    {"mnuLoad", "mnuLoadCases", "Товарни &състояния", "", "1CF", "CASE"},
    {"mnuLoad", "mnuLoadJoint", "&Възлови", "Shift+F1", "1CF", "LOAD JOINT"},
    {"mnuLoad", "mnuLoadPoint", "&Точкови", "Shift+F2", "1CF", "LOAD POINT"},
    {"mnuLoad", "mnuLoadLine", "&Разпределени", "Shift+F3", "1CF", "LOAD LINE"},
    {"mnuLoad", "mnuLoadTemperature", "&Температурни", "Shift+F4", "1CF", "LOAD TEMP"},
    {"mnuLoad", "mnuLoadCombos", "&Комбинации", "Shift+F5", "1CF", "COMB"},
    Sub("mnuModify", "mnuCable", "&Напрягане", "1234"),
    {"mnuCable", "mnuCableData", "&Данни за кабели", "", "1C", ""},
    {"mnuCable", "mnuCableClear", "&Изтрий данни за кабели", "", "1C", ""},
    {"mnuCable", "mnuCableElements", "Кабели -> &eлементи", "", "1C", ""},
    {"mnuCable", "mnuCableLoad", "&Генерирай натоварване", "", "1C", ""},
    {"mnuModify", "mnuModifySwap", "Обърни елемент", "Ctrl+W", "1CF", "SWAP"},
    {"mnuModify", "mnuModifyDivide", "&Раздели елемент", "Ctrl+F", "1CF", "DIVIDE"},
    {"mnuModify", "mnuModifyLabels", "&Номера констр. елементи", "", "1CM", "LABELS"},
    {"mnuModify", "mnuModifyAutoLabels", "Автоматично номера колони", "", "1CM", ""},
    {"mnuModify", "mnuModifyVLSLabels", "Номера &ВНК", "Ctrl+H", "1CM", "VLSLABELS"},
    {"mnuModify", "mnuModifySectionsPre", "&Предварителни сечения", "", "1CM", "SECTION PRE"},
    {"mnuModify", "mnuModifyThickness", "&Дебелини на плочи/стени", "", "1CM", "THICKNESS"},
    {"mnuModify", "mnuModifyWalls2Beams", "Сутеренни стени -> обратни греди", "", "1CM", ""},
    {"mnuModify", "mnuModifyColAngles", "&Ъгъл колони", "", "1CM", ""},
    {"mnuModify", "mnuModifyLoadPre", "Предварителни &натоварвания", "", "1CM", "LOAD PRE"},
    {"mnuModify", "mnuModifyWeight", "&Тегловни коефициенти", "Ctrl+Q", "1C", "WEIGHT"},

    Sub("", "mnuPlate", "&Плоча", "1234"),
    {"mnuPlate", "mnuPlateThickness", "Дебелини &плоча", "", "1CF", "PLATETHICKNESS"},
    {"mnuPlate", "mnuPlateBeams", "Сечения &греди", "", "1CF", "SECTION BEAM"},
    {"mnuPlate", "mnuPlateLoads", "Площни &товари", "", "1CF", "LOAD AREA"},
    {"mnuPlate", "mnuPlateColumns", "Номера &колони", "Ctrl+K", "1CF", "COLLABELS"},

    Sub("", "mnuConnect", "&Връзки", "1234"),
    {"mnuConnect", "mnuConnectFloors", "&Етажи", "", "1C", ""},
    {"mnuConnect", "mnuConnectVLS", "&ВНК", "", "1C", ""},

    Sub("", "mnuAnalyse", "&Анализ", "1"),
    {"mnuAnalyse", "mnuErrors", "Проверка за &грешки", "", "1C", ""},
    {"mnuAnalyse", "mnuRun", "&Старт", "", "1C", "RUN"},
    {"", "mnuPost", "&Резултати", "", "1C", "POST"},

    Sub("", "mnuDesign", "Ст.&Б.", "1234"),
    {"mnuDesign", "mnuDesignRead", "&Вход", "", "1C", "DESIGN"},
    {"mnuDesign", "mnuDesignConcrete", "Тип &бетон", "", "3C", "CONCRETE"},
    Sub("mnuDesign", "mnuDesignReinforcement", "Тип &стомана", "3"),
    {"mnuDesignReinforcement", "mnuDesignBars", "&Пръти", "", "3C", "BAR"},
    {"mnuDesignReinforcement", "mnuDesignStirrups", "&Стремена", "", "3C", "STIRRUP"},
    Sub("mnuDesign", "mnuDesignSteelCovering1", "Бетонно &покритие", "3"),
    {"mnuDesignSteelCovering1", "mnuDesignSteelCovering(1)", "&Долна армировка - a", "", "3C",
     "COVER BOTTOM"},
    {"mnuDesignSteelCovering1", "mnuDesignSteelCovering(2)", "&Горна армировка - a`", "", "3C",
     "COVER TOP"},
    {"mnuDesign", "mnuDesignSymmetry(0)", "&Неметрично армиране (A)", "", "3C", "SYMMETRY NO"},
    {"mnuDesign", "mnuDesignSymmetry(1)", "&Симетрично армиране (S)", "", "3C", "SYMMETRY YES"},
    Sub("mnuDesign", "mnuDesignShear", "&Напречни сили", "3"),
    {"mnuDesignShear", "mnuDesignShearC", "Проекция на опасното сечение - c", "", "3C", "SHEARC"},
    {"mnuDesignShear", "mnuDesignShearNW", "&Срезност на стремената - nw", "", "3C", "SHEARNW"},
    {"mnuDesign", "mnuDesignAutoBuckling", "&Автоматично изкълч. дължини", "", "3C", ""},
    {"mnuDesign", "mnuDesignBuckling", "&Изкълчвателни дължини", "", "3C", ""},
    {"mnuDesign", "mnuDesignGAMA", "&Коефициенти за условие на работа", "", "3C", "GAMA"},
    {"mnuDesign", "mnuDesignSave", "&Запис на файл с данни", "", "3C", ""},
    {"mnuDesign", "mnuDesignCheck", "&Оразмеряване", "", "3C", "DESIGNSTART"},
    Sub("mnuDesign", "mnuDesignDraw", "&Чертеж на армировка", "3"),
    {"mnuDesignDraw", "mnuDesignDrawAs(0)", "&Не чертай", "", "3C", "DRAWAS 0"},
    {"mnuDesignDraw", "mnuDesignDrawAs(1)", "&Долна", "", "3C", "DRAWAS 1"},
    {"mnuDesignDraw", "mnuDesignDrawAs(2)", "&Горна", "", "3C", "DRAWAS 2"},
    {"mnuDesignDraw", "mnuDesignDrawAs(3)", "&Напречна", "", "3C", "DRAWAS 3"},
    {"mnuDesignDraw", "mnuDesignDrawAs(4)", "&Надлъжна за усукване", "", "3C", "DRAWAS 4"},
    {"mnuDesignDraw", "mnuDesignDrawAs(5)", "Напречна за &усукване", "", "3C", "DRAWAS 5"},
    {"mnuDesignDraw", "mnuDesignDrawColor", "&Цветно", "", "3C", ""},
    {"mnuDesignDraw", "mnuDesignDrawSelection", "Само &маркирани", "", "3C", "SELECTION"},
    {"mnuDesignDraw", "mnuDesignCAD", "&Запис DXF", "", "3C", "DXFOUT"},
    {"mnuDesign", "mnuDesignView", "&Файл с резултати", "", "3C", ""},
    {"mnuDesign", "mnuDesignQuantities", "Количества", "", "3C", ""},
    {"mnuDesign", "mnuDesignExit", "&Изход от оразмеряване", "", "3C", "PREP"},

    Sub("", "mnuSteel", "&Стомана", "1234"),
    {"mnuSteel", "mnuSteelRead", "&Вход", "", "1C", "STEEL"},
    {"mnuSteel", "mnuSteelMaterial", "&Материал", "", "4C", ""},
    {"mnuSteel", "mnuSteelCoeff", "&Коефициенти за условие на работа", "", "4C", ""},
    {"mnuSteel", "mnuSteelAutoBuckling", "&Автоматично изкълч. дължини", "", "4C", ""},
    {"mnuSteel", "mnuSteelBuckling", "&Изкълчвателни дължини", "", "4C", ""},
    {"mnuSteel", "mnuSteelHoles", "&Отвори в сечението", "", "4C", ""},
    {"mnuSteel", "mnuSteelSave", "&Запис на данни", "", "4C", ""},
    {"mnuSteel", "mnuSteelStart", "&Оразмеряване", "", "4C", "DESIGNSTART"},
    {"mnuSteel", "mnuSteelResultsHtml", "Резултати - &html", "", "4C", ""},
    {"mnuSteel", "mnuSteelResultsDraw", "&Резултати на екран", "", "4C", ""},
    {"mnuSteel", "mnuSteelExit", "&Изход от оразмеряване", "", "4C", "PREP"},

    Sub("", "mnuView", "&Екран", "1234"),
    Sub("mnuView", "mnuViewZoom", "&Мащаб", "1234"),
    {"mnuViewZoom", "mnuViewZoomIn", "&Увеличи", "", "1234", "ZOOM IN"},
    {"mnuViewZoom", "mnuViewZoomOut", "&Намали", "", "1234", "ZOOM OUT"},
    {"mnuViewZoom", "mnuViewZoomWindow", "Увеличи в &рамка", "", "1234C", "ZOOM WINDOW"},
    {"mnuViewZoom", "mnuViewZoomLimits", "Увеличи &всичко", "", "1234", "ZOOM LIMITS"},
    {"mnuView", "mnuViewRTPan", "&Отместване", "", "1234C", "RTPAN"},
    {"mnuView", "mnuViewRedraw", "&Пречертай", "Ctrl+Shift+F2", "1234", "REDRAW"},
    Sub("mnuView", "mnuViewToolbar", "&Ленти", "1234"),
    {"mnuViewToolbar", "mnuViewToolbarFile", "&Главна", "", "1234", ""},
    {"mnuViewToolbar", "mnuViewToolbarTools", "&Помощна", "", "1234", ""},
    {"mnuViewToolbar", "mnuViewToolbarSnap", "&Магнити", "", "1234", ""},
    {"mnuViewToolbar", "mnuViewToolbarPoject", "&Списък на файлове", "", "1234", ""},
    {"mnuView", "mnuViewToolbarCoords", "&Координати", "", "1234", ""},
    {"mnuView", "mnuViewLabes", "&Надписи", "", "1234", "VIEWLABELS"},
    {"mnuView", "mnuViewOptions", "Н&астройки", "", "1234C", "OPTIONS"},
    {"mnuView", "mnuView3D", "&3D", "", "1234C", "VIEW3D"},

    Sub("", "mnuReport", "Записка", "1234"),
    {"mnuReport", "mnuReportGenerate", "Генерирай", "", "123C", ""},
    {"mnuReport", "mnuReportPreview", "Преглед", "", "123C", ""},
    {"mnuReport", "mnuReportTemplate", "Редактор шаблони", "", "123C", ""},
    {"", "mnuHelp", "Помощ", "", "1234", "HELP"},
};

bool Holds(std::string_view tag, char letter) {
    return tag.find(letter) != std::string_view::npos;
}

} // namespace

std::span<const MenuItemSpec> MenuItems() {
    return Items;
}

const MenuItemSpec* FindMenuItem(std::string_view name) {
    const auto found = std::ranges::find(Items, name, &MenuItemSpec::name);
    return found == std::end(Items) ? nullptr : found;
}

const MenuItemSpec* MenuItemOfCommand(std::string_view command) {
    if (command.empty()) return nullptr;
    const MenuItemSpec* sender = nullptr;
    for (const MenuItemSpec& item : Items) {
        if (item.command != command) continue;
        if (sender != nullptr) return nullptr;
        sender = &item;
    }
    return sender;
}

std::optional<ControlArrayItem> ControlArrayOf(std::string_view name) {
    const std::size_t open = name.find('(');
    if (open == std::string_view::npos || !name.ends_with(')')) return std::nullopt;
    const std::string_view array = name.substr(0, open);
    if (array != "mnuMeshAuto" && array != "mnuDesignSteelCovering" &&
        array != "mnuDesignSymmetry" && array != "mnuDesignDrawAs")
        return std::nullopt;
    int index = 0;
    for (const char digit : name.substr(open + 1, name.size() - open - 2)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        index = 10 * index + (digit - '0');
    }
    return ControlArrayItem{array, index};
}

std::string ControlArrayCommand(std::string_view array, int index) {
    if (array == "mnuMeshAuto") return index == 0 ? "MESH" : "MESH S";
    const MenuItemSpec* item =
        FindMenuItem(std::string(array) + "(" + std::to_string(index) + ")");
    return item == nullptr ? std::string() : std::string(item->command);
}

bool MenuItemEnabled(const MenuItemSpec& item, const MenuState& state) {
    const std::string_view name = item.name;
    const std::string_view tag = item.tag;
    bool enabled;
    if (name == "mnuLoadCases" || name == "mnuLoadCombos") {
        // The load cases serve the model and the construction layer alike.
        enabled = state.mesherUsable || state.frameUsable;
    } else {
        enabled = Holds(tag, char('0' + state.job)) && !(Holds(tag, 'F') && !state.frameUsable) &&
                  !(Holds(tag, 'M') && !state.mesherUsable) &&
                  !(Holds(tag, 'L') && !state.layerUsable);
    }
    const bool plate = state.structureType == 2;
    if (plate && (name == "mnuDesignBuckling" || name == "mnuDesignAutoBuckling")) enabled = false;
    if (!plate && name == "mnuDesignDrawAs(5)") enabled = false;
    if (state.project && name == "mnuFileSaveAs") enabled = false;
    if (state.command && Holds(tag, 'C')) enabled = false;
    return enabled;
}

bool MenuItemVisible(const MenuItemSpec& item, const MenuState& state) {
    if (item.name == "mnuPlate" || item.name == "mnuDrawArea") return state.structureType == 2;
    if (item.name == "mnuConnect") return state.structureType == 3;
    return true;
}

} // namespace quarnel::shell
