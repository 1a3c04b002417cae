/*
 * Turns row and column groups into HTML strips of brackets with open and close buttons.
 * EntryBuilder first spreads the groups over the visible range, so that each row or column has a
 * list of entries with an outer group before its children. rowGroupStrip and columnGroupLines then
 * choose a button, a middle piece or an end piece for each entry and fill the levels that have
 * none. The cells go into the returned texts, while the button icons are added to the caller's
 * list as separate elements. columnStripHtml wraps the finished column lines and so runs last.
 */
#include "export/html/page/GroupingControls.h"

#include <algorithm>
#include <cmath>

#include "core/Narrow.h"
#include "core/String.h"

namespace tabra::html {

namespace {

// The headerPlacement value that puts the header after the group. 0 leaves the choice to the look,
// and any other value puts the header before it.
constexpr int32_t kHeaderPlacementEnd = 2;
constexpr int32_t kDeferredRowHeight = 15;
// In rows up to this height the button image gets a top margin; see the margin in rowGroupStrip.
constexpr int32_t kSmallestButtonRow = 14;
constexpr double kEnlargement = 1.25;
constexpr int32_t kIconBase = 15;

// One group whose bracket passes a row (column).
struct GroupEntry {
    const GroupNode* group = nullptr;
    // The group's position in the full list, written out as the outline attribute of its icon.
    int32_t outline = 0;
    // Asks for the closing piece even where the group runs on. It is set for a collapsed group and
    // for a group that shares an edge with a collapsed child.
    bool ends = false;
    // The header comes after the group; this also selects which set of pieces is drawn.
    bool below = false;
};

using EntryMap = std::map<int32_t, std::vector<GroupEntry>>;

// Collects the entries for one range, inclusive at both ends. It keeps references to the look and
// the list, which must outlive it. build moves the result out, so a builder serves for one build.
class EntryBuilder {
public:
    EntryBuilder(const GroupingLook& look, const std::vector<const GroupNode*>& all, int32_t first, int32_t last)
        : look_(look), all_(all), first_(first), last_(last)
    {
    }

    EntryMap build(const std::vector<const GroupNode*>& top)
    {
        // Only the first group has its start pulled up to the range, and the walk stops at a group
        // that reaches the last position. Both count on the groups coming in ascending order.
        bool firstGroup = true;
        for (const GroupNode* group : top) {
            add(*group, firstGroup);
            firstGroup = false;
            if (group->end >= last_) break;
        }
        return std::move(entries_);
    }

    bool below(const GroupNode& group) const
    {
        return group.headerPlacement != 0 ? group.headerPlacement == kHeaderPlacementEnd : look_.totalsBelow;
    }

private:
    int32_t outline(const GroupNode& group) const
    {
        // Searches by address, so the group must be the very node in the list and not a copy. One
        // that is not in it would get the size of the list.
        const auto found = std::find(all_.begin(), all_.end(), &group);
        return core::narrow<int32_t>(found - all_.begin());
    }
    void put(int32_t at, const GroupEntry& entry)
    {
        // Positions outside the range are dropped here, so callers clip only what they want moved
        // inside it.
        if (at >= first_ && at <= last_) entries_[at].push_back(entry);
    }
    void add(const GroupNode& group, bool clipStart)
    {
        const bool isBelow = below(group);
        // The header belongs to the bracket: an open group from 3 to 6 takes 2 to 6 with the
        // header before it and 3 to 7 with the header after it.
        int32_t start = group.begin - (isBelow ? 0 : 1);
        if (clipStart) start = std::max(start, first_);
        if (group.collapsed) {
            // A collapsed group leaves a single entry at its header, and its children are not
            // visited.
            put(isBelow ? std::min(last_, group.end + 1) : start, {&group, outline(group), true, isBelow});
            return;
        }
        const int32_t stop = std::min(last_, group.end + (isBelow ? 1 : 0));
        // The group's own entries go in before those of its children, because the strip writers
        // take the index in a list as the level.
        for (int32_t at = std::max(start, first_); at <= stop; ++at) put(at, {&group, outline(group), false, isBelow});
        for (const RefPtr<GroupNode>& child : group.children()) {
            // Children are expected in ascending order: those that end before the start are passed
            // over, and the first that begins past the stop ends the loop.
            if (!child || child->end < start) continue;
            const bool childBelow = below(*child);
            if (child->begin - (childBelow ? 0 : 1) > stop) break;
            if (!child->collapsed) {
                add(*child, false);
                continue;
            }
            const int32_t at = childBelow ? child->end + 1 : std::max(child->begin - 1, start);
            // Enclosing groups that share the child's far edge close where the child's header
            // stands. With headers before, an open group 3 to 10 and a collapsed child 8 to 10
            // meet at 7: the outer entry there has the same end, so it gets the closing piece at
            // 7.
            if (auto row = entries_.find(at); row != entries_.end())
                for (GroupEntry& entry : row->second)
                    if (childBelow ? entry.group->begin == child->begin : entry.group->end == child->end) entry.ends = true;
            put(at, {child.get(), outline(*child), true, childBelow});
        }
    }

    const GroupingLook& look_;
    const std::vector<const GroupNode*>& all_;
    int32_t first_;
    int32_t last_;
    EntryMap entries_;
};

// The base tbrpls becomes tbrpls.png, or in the enlarged variant tbrpls83_l.png with font scaling
// and tbrpls83.png without it.
std::u16string imageName(const GroupingLook& look, std::u16string_view base)
{
    std::u16string name(base);
    if (look.enlargedVariant) name += look.noFontScaling ? u"83.png" : u"83_l.png";
    else name += u".png";
    return name;
}

// Opens the offset property, so the pixel value must follow directly. It counts from the right
// edge in a right-to-left look.
std::u16string side(const GroupingLook& look) { return look.rightToLeft ? u"right: " : u"left: "; }
std::u16string rtl(const GroupingLook& look) { return look.rightToLeft ? u" rtlScale" : u""; }

// The result ends with the quote and bracket that close the start tag, so content can follow it
// directly.
std::u16string cellStyle(const GroupingLook& look, int32_t x, int32_t width, int32_t height, std::u16string_view image,
                         bool marginLeft, bool marginTop)
{
    std::u16string out = u" style=\"" + side(look) + core::string_printf("%dpx; width:%dpx; height: %dpx;", x, width, height);
    if (!image.empty()) out += u" background-image: url('" + groupImageUrl(look, image) + u"') !important;";
    if (marginLeft) out += u" margin-left: -1px";
    if (marginTop) out += u" margin-top: -1px";
    return out + u"\">";
}

std::u16string icon(const GroupingLook& look, std::u16string_view iconClass, std::u16string_view image, int32_t x,
                    int32_t y, int32_t outline, int32_t margin)
{
    const int32_t s = look.buttonSize;
    std::u16string out = u"<DIV class=\"tbr_gicon" + rtl(look) + u"\" style=\"" + side(look) +
                         core::string_printf("%dpx; top: %dpx; width: %dpx; height: %dpx;\">", x, y, s, s) +
                         u"<img class=\"" + std::u16string(iconClass) + u"\" src=\"" + groupImageUrl(look, image) +
                         core::string_printf("\" outline=%d", outline);
    if (margin != 0) out += core::string_printf(" style=\"margin-top: %dpx;\"", margin);
    return out + u" /></DIV>";
}

// The number goes straight onto the class name: tbr_gcr with 9 gives tbr_gcr9. The style must
// already close the start tag, as cellStyle does.
std::u16string element(const GroupingLook& look, std::u16string_view kind, int32_t k, const std::u16string& style,
                       const std::u16string& content)
{
    return u"<DIV class=\"" + std::u16string(kind) + core::string_printf("%d", k) + rtl(look) + u"\"" + style + content +
           u"</DIV>";
}

// Stands in at a level without a bracket; the level gives both the offset and, for the last one
// beside a fixed left part, the other class number.
std::u16string emptyRowCell(const GroupingLook& look, int32_t i, int32_t levels, int32_t height)
{
    const int32_t s = look.buttonSize;
    return core::string_printf("<DIV class=\"tbr_gcr%d", i == levels - 1 && look.fixedLeft ? 1 : 0) + rtl(look) +
           u"\" style=\"" + side(look) +
           core::string_printf("%dpx; top: 0px; width: %dpx; height: %dpx;\"></DIV>", i * s, s, height);
}

std::vector<const GroupNode*> nodesOf(const GroupTree& groups)
{
    std::vector<const GroupNode*> out;
    for (const RefPtr<GroupNode>& node : groups.nodes()) out.push_back(node.get());
    return out;
}

// Keeps the outermost groups whose bracket, header included, can touch the range. For rows 10 to
// 20, a group 5 to 9 stays when its header comes after it, in row 10, and drops out when the
// header comes before it.
std::vector<const GroupNode*> topGroups(const std::vector<const GroupNode*>& all, const EntryBuilder& builder,
                                        int32_t first, int32_t last)
{
    std::vector<const GroupNode*> top;
    for (const GroupNode* node : all) {
        if (node->level != 0) continue;
        const int32_t end = node->end + (builder.below(*node) ? 1 : 0);
        if (end >= first && node->begin - 1 <= last) top.push_back(node);
    }
    return top;
}

}  // namespace

std::u16string groupImageUrl(const GroupingLook& look, std::u16string_view base)
{
    return u"ekelvosys/dravsrv/" + imageName(look, base) + u"?sysver=" + look.platformVersion;
}

RowGroupStrip rowGroupStrip(const GroupingLook& look, const GroupTree& groups, int32_t firstRow, int32_t lastRow,
                            int32_t topOffset, bool firstRowShifted, const RowStripGeometry& geometry,
                            std::vector<std::u16string>& icons)
{
    RowGroupStrip strip;
    const std::vector<const GroupNode*> all = nodesOf(groups);
    // Levels count from 0, so a deepest level of 2 makes 3 levels.
    for (const GroupNode* node : all) strip.levels = std::max(strip.levels, node->level + 1);
    const int32_t levels = strip.levels;
    const int32_t s = look.buttonSize;
    EntryBuilder builder(look, all, firstRow, lastRow);
    const EntryMap entries = builder.build(topGroups(all, builder, firstRow, lastRow));
    std::map<int32_t, std::u16string> deferred;
    for (int32_t r = firstRow; r <= lastRow; ++r) {
        if (geometry.rowHidden(r)) continue;
        const bool firstShifted = r == firstRow && firstRowShifted;
        const auto [top, bottom] = geometry.rowExtent(r);
        // Both edges belong to the row: an extent of 20 to 34 is a height of 15.
        const int32_t height = bottom - top + 1;
        const int32_t iconTop = topOffset + top - (firstShifted ? 0 : 1);
        std::u16string text;
        const auto found = entries.find(r);
        const size_t count = found == entries.end() ? 0 : found->second.size();
        for (size_t index = 0; index < count; ++index) {
            const GroupEntry& entry = found->second[index];
            const auto i = core::narrow<int32_t>(index);
            const bool odd = i == levels - 1 && look.fixedLeft;
            const GroupNode& g = *entry.group;
            const int32_t x = g.level * s;
            // Adds the icon to the caller's list and returns the cell that lies under it. An open
            // group takes class number 8 with the header before it and 2 with the header after; a
            // collapsed group, or one whose end is just before its begin, takes 0. The odd last
            // level adds 1, so 8 becomes 9.
            const auto button = [&](bool lower) {
                int32_t k = 0;
                std::u16string image;
                std::u16string iconImage = u"tbrpls";
                if (!g.collapsed && g.begin - 1 != g.end) {
                    k = lower ? 2 : 8;
                    image = lower ? u"" : u"tbrvl";
                    iconImage = lower ? u"tbrmnsb" : u"tbrmnst";
                } else if (!g.collapsed) {
                    iconImage = u"tbrmnss";
                }
                // The division drops the fraction towards zero: a height of 10 gives -2, which
                // pulls the image up, and 14 gives 0.
                const int32_t margin = height >= 0 && height <= kSmallestButtonRow ? (height - 15) / 2 : 0;
                icons.push_back(icon(look, u"tbr_giv", iconImage, x, iconTop, entry.outline, margin));
                return element(look, u"tbr_gcr", k + (odd ? 1 : 0), cellStyle(look, x, s, height, image, false, firstShifted),
                               u"");
            };
            const auto bracket = [&](int32_t k, std::u16string_view content) {
                return element(look, u"tbr_gcr", k + (odd ? 1 : 0), cellStyle(look, x, s, height, u"tbrvl", false, firstShifted),
                               std::u16string(content));
            };
            if (!entry.below) {
                // An open group from 3 to 6 has its button in row 2, middle pieces in rows 3 to 5
                // and the end piece in row 6. A group that begins in row 0 has no row before it,
                // so its button takes row 0 itself.
                if (r == g.begin - 1 || (r == 0 && g.begin == 0))
                    text += button(false);
                else if (r < g.begin || r >= g.end || entry.ends)
                    text += bracket(10, u"<img src=\"" + groupImageUrl(look, u"tbrvelb") +
                                            core::string_printf("\" style=\"vertical-align: top; margin-top: %dpx;\">", height - 3));
                else
                    text += bracket(4, u"&nbsp;");
            } else {
                // The header row would lie past the used rows, so a cell for it is kept by level
                // and written after the loop. Each later row of the group puts the same cell there
                // again.
                if (g.end + 1 >= geometry.usedRowCount) {
                    const int32_t k = g.collapsed || g.begin - 1 == g.end ? 0 : 2;
                    deferred[i] = element(look, u"tbr_gcr", k + (odd ? 1 : 0),
                                          cellStyle(look, x, s, kDeferredRowHeight, u"", false, false), u"");
                }
                // An open group from 3 to 6 has its opening piece in row 3, middle pieces in rows
                // 4 to 6 and the button in row 7.
                if (r == g.end + 1)
                    text += button(true);
                else if (r <= g.begin || r > g.end || entry.ends)
                    text += bracket(6, u"<img src=\"" + groupImageUrl(look, u"tbrvelt") + u"\" style=\"display: block;\">");
                else
                    text += bracket(4, u"&nbsp;");
            }
        }
        // Fills the inner levels, so a row with one entry among three levels still gets three
        // cells.
        for (auto i = core::narrow<int32_t>(count); i < levels; ++i) text += emptyRowCell(look, i, levels, height);
        strip.rowTexts[r] = text;
    }
    // Adds one more row text under the index usedRowCount, with empty cells at the levels that
    // have no header waiting.
    if (!deferred.empty()) {
        std::u16string text;
        for (int32_t i = 0; i < levels; ++i) {
            const auto found = deferred.find(i);
            text += found != deferred.end() && !found->second.empty() ? found->second
                                                                     : emptyRowCell(look, i, levels, kDeferredRowHeight);
        }
        strip.rowTexts[geometry.usedRowCount] = text;
    }
    return strip;
}

std::vector<std::u16string> columnGroupLines(const GroupingLook& look, const std::vector<const GroupNode*>& groups,
                                             int32_t levels, int32_t firstColumn, int32_t lastColumn,
                                             int32_t leftOffset, const std::function<int32_t(int32_t)>& columnWidth,
                                             bool firstColumnShifted, bool lastLevelOdd,
                                             std::vector<std::u16string>& icons)
{
    const int32_t s = look.buttonSize;
    EntryBuilder builder(look, groups, firstColumn, lastColumn);
    const EntryMap entries = builder.build(topGroups(groups, builder, firstColumn, lastColumn));
    // A negative level count is raised to 0 first, as the unsigned cast would turn it into a huge
    // size.
    std::vector<std::u16string> lines(static_cast<size_t>(std::max(levels, 0)));
    int32_t x = leftOffset;
    // Rounds to the nearest pixel: 15 stays 15, while 15 times 1.25 is 18.75 and becomes 19.
    const int32_t iconInset = static_cast<int32_t>(std::floor(kIconBase * (look.enlargedVariant && !look.noFontScaling ? kEnlargement : 1.0) + 0.5));
    for (int32_t c = firstColumn; c <= lastColumn; ++c) {
        const int32_t w = columnWidth(c);
        const bool firstShifted = c == firstColumn && firstColumnShifted;
        const auto found = entries.find(c);
        const size_t count = found == entries.end() ? 0 : found->second.size();
        std::u16string tail;
        std::vector<std::u16string> cells(static_cast<size_t>(std::max(levels, 0)));
        // Each level has one slot, so entries beyond the number of levels are not drawn.
        for (size_t index = 0; index < count && index < cells.size(); ++index) {
            const GroupEntry& entry = found->second[index];
            const auto i = core::narrow<int32_t>(index);
            const bool last = i == levels - 1;
            const bool odd = last && lastLevelOdd;
            const GroupNode& g = *entry.group;
            const auto style = [&](std::u16string_view image) { return cellStyle(look, x, w, s, image, firstShifted, false); };
            const auto button = [&](bool right) {
                int32_t k = 0;
                std::u16string image;
                std::u16string iconImage = u"tbrpls";
                if (!g.collapsed && g.begin - 1 != g.end) {
                    k = right ? (last ? 3 : 2) : (odd ? 9 : 8);
                    image = u"tbrhl";
                    iconImage = right ? u"tbrmnsr" : u"tbrmnsl";
                } else {
                    k = odd ? 1 : 0;
                    if (!g.collapsed) iconImage = u"tbrmnss";
                }
                // A button after its group sits at the far end of the column: with x 100, width 64
                // and an inset of 15 it starts at 149. When the header falls on the last column or
                // past it, the icon stays at x.
                const int32_t iconX = x + (right && g.end + 1 < lastColumn ? w - iconInset : 0);
                icons.push_back(icon(look, u"tbr_gih", iconImage, iconX, i * s, entry.outline, 0));
                return element(look, u"tbr_gcc", k, style(image), u"");
            };
            if (entry.below) {
                if (c == g.end + 1) {
                    cells[index] = button(true);
                } else if (g.begin < c && c <= g.end && !entry.ends) {
                    cells[index] = element(look, u"tbr_gcc", odd ? 5 : 4, style(u"tbrhl"), u"&nbsp;");
                } else {
                    cells[index] = element(look, u"tbr_gcc", last ? 7 : 6, style(u"tbrhl"),
                                           u"<img src=\"" + groupImageUrl(look, u"tbrhell") + u"\">");
                    // Remembered for the levels further in, which carry this image on from the end
                    // piece; the last end piece in the column decides.
                    tail = u"tbrvll";
                }
            } else {
                if (c == g.begin - 1 || (c == 0 && g.begin == 0)) {
                    cells[index] = button(false);
                } else if (c < g.begin || c >= g.end || entry.ends) {
                    cells[index] = element(look, u"tbr_gcc", odd ? 11 : 10, style(u"tbrhl"),
                                           u"<img src=\"" + groupImageUrl(look, u"tbrhelr") + u"\">");
                    tail = u"tbrvlr";
                } else {
                    cells[index] = element(look, u"tbr_gcc", odd ? 5 : 4, style(u"tbrhl"), u"&nbsp;");
                }
            }
        }
        for (int32_t i = 0; i < levels; ++i) {
            const bool odd = i == levels - 1 && lastLevelOdd;
            // A column without entries gets plain cells. In a column with entries the remaining
            // levels take the tail image, or no image when no end piece set one.
            if (count == 0)
                cells[static_cast<size_t>(i)] = core::string_printf("<DIV class=\"tbr_gcc%d", odd ? 1 : 0) + rtl(look) +
                                                core::string_printf("\" style=\"left: %dpx; top: 0px; width: %dpx; height: %dpx;\">&nbsp;</DIV>", x, w, s);
            else if (static_cast<size_t>(i) >= count)
                cells[static_cast<size_t>(i)] = core::string_printf("<DIV class=\"tbr_gcc%d", odd ? 1 : 0) + rtl(look) + u"\"" +
                                                cellStyle(look, x, w, s, tail, firstShifted, false) + u"</DIV>";
            lines[static_cast<size_t>(i)] += cells[static_cast<size_t>(i)];
        }
        x += w;
    }
    return lines;
}

std::u16string columnStripHtml(const GroupingLook& look, const std::vector<std::u16string>& lines, bool areaHasHeight)
{
    std::u16string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        // Each line is placed by its level: with a button size of 15 the third one starts at 30px.
        // Only the last line can get the class ending in 1, and only when the area has height.
        out += core::string_printf("<DIV class=\"tbr_grr%s\" style=\"", last && areaHasHeight ? "1" : "") +
               std::u16string(look.rightToLeft ? u"right: 0px; " : u"left: 0px; ") +
               core::string_printf(" top: %dpx; width: 100%%; height: %dpx; position: absolute;\">",
                                   core::narrow<int32_t>(i) * look.buttonSize, look.buttonSize) +
               lines[i] + u"</DIV>";
    }
    return out;
}

}  // namespace tabra::html
