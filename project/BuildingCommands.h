#pragma once

// The commands of a building project that the generators, load transfers and
// runs carry out: the project window starts them from its toolbar and its
// "Ст&арт" and "&Страници" menus, after it has read its pages back into the
// project data where a command needs them. Until a build has them the
// window shows their buttons and items disabled.

namespace quarnel::project {

class BuildingCommands {
public:
    virtual ~BuildingCommands() = default;

    // "Чети &инерционни характеристики": the storey masses from the plates.
    virtual void ReadMasses() = 0;
    // "Генератор на &модели на ВНК": the frame documents of the VNK.
    virtual void GenerateVLS() = 0;
    // "Генератор на &връзки": the storey and group links written into the
    // VNK frame documents; `tolerance` is the largest distance (length unit
    // of the project) from a VNK joint to a storey, 0 to ask the user.
    virtual void GenerateLinks(float tolerance) = 0;
    // "На&товарване плочи -> ВНК": the plates' loads onto the VNK.
    virtual void LoadVLS() = 0;
    // "Чети усилия в колони": the column forces file.
    virtual void ReadColumnFile() = 0;
    // "Проверка за грешки": the project check.
    virtual void CheckProject() = 0;
    // "&3D": the building in the 3-D window.
    virtual void Show3D() = 0;
    // The analysis of the building; mode 0 is the whole analysis.
    virtual void RunAnalysis(int mode) = 0;
    // "Нат&оварване ВНК -> фундаменти", "Анализ &фундаменти".
    virtual void LoadFoundation() = 0;
    virtual void SolveFoundation() = 0;
};

} // namespace quarnel::project
