#pragma once

// The commands of a building project that the generators, load transfers and
// runs carry out: the project window starts them from its toolbar, its
// "Ст&арт" and "&Страници" menus and the generator buttons of its Floors
// page, after it has read its pages back into the project data. Each group
// comes with the build that has it; until then the window shows the group's
// buttons and items disabled, and a command of another group that would call
// it says that the step is not available.

namespace quarnel::project {

// The analysis of the building and the project check.
class AnalysisCommands {
public:
    virtual ~AnalysisCommands() = default;
    // Mode 0 the whole analysis (toolbar "Run"), 1 the building system only
    // ("Анализ на &системата"), 2 the single VNK frames only ("Анализ на
    // отделните &ВНК").
    virtual void RunAnalysis(int mode) = 0;
    // "Проверка за грешки": the check with the plate documents, its log shown.
    virtual void CheckProject() = 0;
};

// What is made of the results of an analysis.
class ResultsCommands {
public:
    virtual ~ResultsCommands() = default;
    // "&Чети файл с резултати(*.pvk)": the results report, shown.
    virtual void ReadResultsFile() = 0;
    // The forces of the columns shared by several VNK, after the frames'
    // final forces.
    virtual void WriteColumnLoadsFile() = 0;
    // "&3D": the building in the 3-D window.
    virtual void Show3D() = 0;
};

// The generators of the storey masses and of the VNK frame documents.
class GeneratorCommands {
public:
    virtual ~GeneratorCommands() = default;
    // "Чети &инерционни характеристики".
    virtual void ReadMasses() = 0;
    // "Генератор на &модели на ВНК".
    virtual void GenerateVLS() = 0;
    // "Генератор": the generator sequence of the Floors page.
    virtual void RunGenerator() = 0;
    // "Генерирай прави шайби от таблица".
    virtual void GenerateStraightWalls() = 0;
};

// The storey and group links written into the VNK frame documents.
class LinksCommands {
public:
    virtual ~LinksCommands() = default;
    // "Генератор на &връзки"; `tolerance` is the largest distance (length
    // unit of the project) from a VNK joint to a storey, 0 to ask the user.
    // True when it failed.
    virtual bool GenerateLinks(float tolerance) = 0;
};

// The loads of the floor plates carried onto the VNK frames.
class LoadTransferCommands {
public:
    virtual ~LoadTransferCommands() = default;
    // "На&товарване плочи -> ВНК"; `tolerance` 0 takes the dialog's.
    // True when it failed.
    virtual bool LoadVLSFromPlates(float tolerance) = 0;
    // "Чети усилия в колони": the column reactions file shown.
    virtual void ShowColumnFile() = 0;
};

// The foundation slab loaded from the VNK and solved.
class FoundationCommands {
public:
    virtual ~FoundationCommands() = default;
    // "Нат&оварване ВНК -> фундаменти".
    virtual void LoadFoundation() = 0;
    // "Анализ &фундаменти".
    virtual void SolveFoundation() = 0;
};

// The groups a build has; a null group is not available.
struct BuildingCommands {
    AnalysisCommands* Analysis = nullptr;
    ResultsCommands* Results = nullptr;
    GeneratorCommands* Generators = nullptr;
    LinksCommands* Links = nullptr;
    LoadTransferCommands* LoadTransfer = nullptr;
    FoundationCommands* Foundation = nullptr;
};

} // namespace quarnel::project
