// A construction layer that holds nothing and does nothing, for the shell's
// tests to derive the few members they watch from.
#pragma once

#include "shell/Neighbours.h"

namespace quarnel::testing {

class InertConstructionLayer : public shell::ConstructionLayer {
public:
    void Viewer(view::clsView&) override {}
    void Extents(float&, float&, float&, float&) const override {}
    std::int32_t SelCount() const override { return 0; }
    void SelectAll(bool) override {}
    void SetFilter(std::uint8_t) override {}
    void AddFilter(std::uint8_t) override {}
    void InvertFilter() override {}
    void BackUp() override {}
    void Undo() override {}
    void Redo() override {}
    void SetCases(const std::vector<std::string>&) override {}
    std::vector<std::string> GetCases() const override { return {""}; }
    void SetCombos(const std::vector<std::vector<float>>&) override {}
    std::vector<std::vector<float>> GetCombos() const override { return {{0.f}}; }
    void AddSection(std::int32_t, float, float, std::uint8_t) override {}
    std::int32_t SectionCount() const override { return 0; }
    void SetSectionCount(std::int32_t) override {}
    void GetSection(std::int32_t, float&, float&, std::uint8_t&, std::int32_t&) const override {}
    std::vector<std::int32_t> SetSection(std::int32_t) override { return {}; }
    std::int32_t GetBeamSection(std::int32_t) const override { return 0; }
    float GetPlateThickness(std::int32_t) const override { return 0; }
    std::vector<float> GetLoads(std::int32_t) const override { return {}; }
    void SetAngle(float) override {}
    void SetVLS(std::int32_t) override {}
    void SetLabel(std::int32_t) override {}
    void SetThickness(float) override {}
    void SetQ(float, std::int32_t, bool) override {}
    void AutoNumber() override {}
    std::int32_t AddColumn(float, float, std::int32_t, std::int32_t) override { return 0; }
    std::int32_t AddBeam(float, float, float, float, std::int32_t, std::int32_t) override {
        return 0;
    }
    std::int32_t AddWall(float, float, float, float, std::int32_t, float) override { return 0; }
    std::int32_t AddPlate(float, float, float) override { return 0; }
    bool AddPointToElement(std::int32_t, float, float, std::int32_t) override { return false; }
    bool UndoPointToElement(std::int32_t, float&, float&, std::int32_t) override { return false; }
    void CloseElement(std::int32_t) override {}
    void UndoElement() override {}
    void Remove() override {}
    void Walls2Beams() override {}
    void Transform(bool, float, float, float, float, float, float) override {}
    void Offset(float, float, float, bool) override {}
};

} // namespace quarnel::testing
