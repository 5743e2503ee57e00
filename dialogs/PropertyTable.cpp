#include "dialogs/PropertyTable.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"

#include <type_traits>

namespace quarnel::dialogs {

namespace {

// The supports table shows the springs, which follow the built-in kinds.
constexpr std::int32_t BuiltInSupports = 7;

// The model table of a kind, handed to `visit` (a generic callable).
template <class Visit> decltype(auto) WithTable(clsFrame& frame, std::int32_t kind, Visit&& visit) {
    switch (kind) {
    case pkSprings:
        return visit(frame.SpringTable);
    case pkMaterials:
        return visit(frame.MaterialTable);
    case pkSections:
        return visit(frame.SectionTable);
    case pkTSections:
        return visit(frame.TSectionTable);
    case pkOffsets:
        return visit(frame.OffsetTable);
    case pkConcrete:
        return visit(frame.ConcreteTypes);
    default: // the reinforcing and the structural steels share one table
        return visit(frame.SteelTypes);
    }
}

} // namespace

PropertyTable::PropertyTable(clsFrame& frame, std::int32_t kind) : frame_(frame), kind_(kind) {
    const bool grillage = frame.StructureType() == 2;
    switch (kind) {
    case pkSprings:
        title_ = "Опори";
        format_ = grillage ? "N    |KRX       |KRY       |KZ        |KXY       |KXZ       |KYZ       "
                           : "N    |KX        |KY        |KRZ       |KXY       |KXZ       |KYZ       ";
        undoKind_ = ekSupports;
        firstRow_ = BuiltInSupports + 1;
        break;
    case pkMaterials:
        title_ = "Материали";
        format_ = "N    |E                    |n         |alpha               |G       ";
        undoKind_ = ekMaterials;
        values_ = 4;
        break;
    case pkSections:
        title_ = "Напречни сечения - произволни";
        format_ = grillage ? "N    |I         |It        |AQ        |b         |h         |yc        "
                           : "N    |I         |A         |AQ        |b         |h         |yc        ";
        undoKind_ = ekSections;
        break;
    case pkTSections:
        title_ = "Напречни сечения - правилни";
        format_ = "N    |b         |h         |bf`       |hf`       |bf        |hf        ";
        undoKind_ = ekTSections;
        break;
    case pkOffsets:
        title_ = "Безкрайно корави зони";
        format_ = "N    |Delta X i |Delta Y i |Delta X j |Delta Y j |A i       |A j       ";
        undoKind_ = ekRigidZones;
        break;
    case pkConcrete:
    case pkBars:
    case pkHoops:
        title_ = kind == pkConcrete ? "Бетони"
                 : kind == pkBars   ? "Стомани - надлъжна армировка"
                                    : "Стомани - напречна армировка";
        format_ = kind == pkConcrete
                      ? "N    |Клас      |E         |Rb        |Rbt       |Rbn       |Rbtn     |epsilon u  "
                      : "N    |Клас      |E         |Rs        |Rsc       |Rsn       |Rscn     |epsilon u  ";
        undoKind_ = ekDesignMaterials;
        min_ = 6;
        colString_ = 1;
        break;
    case pkSteel:
        title_ = "Стомани";
        format_ = "N    |Тип           |Изделие     |t [mm]|E               |Ru        |Ry       |Run       |Ryn        ";
        undoKind_ = ekDesignMaterials;
        min_ = frame.Job() == 2 ? 3 : 6;
        colString_ = 2;
        break;
    default:
        RaiseError(ErrorNumber::InvalidCall);
    }
    columns_ = TableText::FormatColumns(format_);
}

TableText::Block PropertyTable::Rows() const {
    TableText::Block rows;
    const std::int32_t n = frame_.Count(kind_).value_or(0);
    for (std::int32_t i = firstRow_; i <= n; ++i) {
        std::int32_t use = 0;
        if (const auto text = frame_.PropertyText(i, kind_, use, "\t"))
            rows.push_back(TableText::SplitLine(*text));
    }
    if (rows.empty()) rows.push_back({NewRowLabel(1)});
    return rows;
}

std::int32_t PropertyTable::PropertyNumber(long row) const {
    return row <= 0 ? 0 : static_cast<std::int32_t>(row) + firstRow_ - 1;
}

std::int32_t PropertyTable::Use(long row) const {
    const std::int32_t number = PropertyNumber(row);
    return WithTable(frame_, kind_, [number](const auto& table) {
        return number >= 1 && number <= ::Rows(table) ? table[number].Use : 0;
    });
}

std::string PropertyTable::NewRowLabel(long row) const {
    return (kind_ == pkTSections ? "R" : "") + std::to_string(row);
}

std::string PropertyTable::AllQuestion(long row) const {
    return "Задаване на " + title_ + " тип " + std::to_string(row) + " на всички " +
           (OnJoints() ? "възли?" : "елементи?");
}

std::string PropertyTable::InUseText(long row) const {
    return title_ + " тип " + std::to_string(row) + " не е свободен и не може да бъде изтрит.";
}

void PropertyTable::ShowLabels() const {
    switch (kind_) {
    case pkSprings:
        frame_.JointLabels = 3;
        break;
    case pkMaterials:
        frame_.ElementLabels = 3;
        break;
    case pkSections:
    case pkTSections:
        frame_.ElementLabels = 4;
        break;
    default:
        break;
    }
}

std::vector<PropertyTable::Entry> PropertyTable::Read(const TableText::Block& rows) const {
    std::vector<Entry> entries;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TableText::Row& cells = rows[r];
        auto cell = [&cells](std::size_t c) { return c < cells.size() ? cells[c] : std::string(); };
        Entry entry;
        for (std::size_t c = 1; c <= colString_; ++c)
            entry.texts.push_back(cell(c));
        for (int v = 0; v < values_; ++v) {
            const std::size_t c = colString_ + 1 + static_cast<std::size_t>(v);
            entry.values[v] = TableText::SingleCell(
                cell(c), static_cast<long>(r) + 1, c < columns_.size() ? columns_[c].header : "");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void PropertyTable::Write(const TableText::Block& rows, const std::function<void()>& beforeChange) {
    const std::vector<Entry> entries = Read(rows);
    beforeChange();
    Store(entries);
}

void PropertyTable::Store(const std::vector<Entry>& entries) {
    const auto grid = static_cast<std::int32_t>(entries.size());
    // Every grid row keeps the use count its model row has now.
    std::vector<std::int32_t> uses;
    for (std::int32_t r = 1; r <= grid; ++r)
        uses.push_back(Use(r));
    WithTable(frame_, kind_, [&](auto& table) {
        // Rows past the grid that objects still use stay where they are.
        const std::int32_t lastShown = PropertyNumber(grid);
        std::int32_t lastUsed = lastShown;
        for (std::int32_t i = lastShown + 1; i <= ::Rows(table); ++i)
            if (table[i].Use > 0) lastUsed = i;
        using Record = typename std::decay_t<decltype(table)>::value_type;
        std::vector<Record> kept;
        if (lastUsed > lastShown)
            kept.assign(table.begin() + lastShown + 1, table.begin() + lastUsed + 1);

        frame_.RemoveProperties(kind_);
        for (std::size_t r = 0; r < entries.size(); ++r) {
            const std::array<float, 6>& v = entries[r].values;
            const std::vector<std::string>& t = entries[r].texts;
            const std::int32_t use = uses[r];
            switch (kind_) {
            case pkSprings:
                frame_.AddSpring(v[0], v[1], v[2], v[3], v[4], v[5], use);
                break;
            case pkMaterials:
                frame_.AddMaterial(v[0], v[1], v[2], v[3], use);
                break;
            case pkSections:
                frame_.AddSection(v[0], v[1], v[2], v[3], v[4], v[5], use);
                break;
            case pkTSections:
                frame_.AddTsection(v[0], v[1], v[2], v[3], v[4], v[5], use);
                break;
            case pkOffsets:
                frame_.AddOffset(v[0], v[1], v[2], v[3], v[4], v[5], use, false);
                break;
            case pkSteel:
                frame_.AddSteel(t[0], t[1], v[0], v[1], v[2], v[3], v[4], v[5], use);
                break;
            default:
                frame_.AddDesignMaterial(kind_, t[0], v[0], v[1], v[2], v[3], v[4], v[5], use);
                break;
            }
        }
        table.insert(table.end(), kept.begin(), kept.end());
    });
}

} // namespace quarnel::dialogs
