// The two-colour-set effect: a level value falls, flickers and rises again while two colour sets brighten, spread,
// fade and flicker in their own steps; in the holding phase both sets flicker at random.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/effects.h"

namespace {

using namespace effects;

/// Where the fixed part's level is written before the first draw.
constexpr Cell<s32> level_word = drawing_word_90;

struct Colour : Record {
    FIELD(u32, packed, 0)
    FIELD(u8, byte_0, 0)
    FIELD(u8, byte_1, 1)
    FIELD(u8, byte_2, 2)
    FIELD(u8, fourth_byte, 3)
};

struct ColourSet : Record {
    static constexpr u32 size = 12;
    NESTED(Colour, colour_0, 0)
    NESTED(Colour, colour_1, 4)
    FIELD(s16, travel, 8)  // up to 4096
};

// The two routines share this block: the behaviour side writes it and the drawing side only reads
// it.
struct EffectCells : Record {
    FIELD(s16, level, 2)  // 4096 at set-up
    ARRAY(ColourSet, set, 4)
};

// The level step and the reset step are one byte at 0x05, so a change of the main state to holding
// must leave 0 there, which is both level_starting and not_yet_reset.
struct TwoColourSetEffect : EffectActor {
    FIELD(u8, level_step, 0x05)  // the running phase's
    FIELD(u8, reset_step, 0x05)  // the holding phase's
    TABLE(u8, colour_step, 0x06)
    NESTED(EffectCells, cells, 0x50)
};

enum SetName { set_a, set_b };

namespace behaviour {

enum MainState { setting_up, running, holding, release };
// The order is part of the logic, as the colour sets compare with >=. They follow the level until
// it flickers, the level flickers until both sets reach their own flicker, the sets flicker until
// the level rises, and the level's last step waits until both sets are done.
enum LevelStep { level_starting, level_falling, level_flickering, level_rising, level_done, level_step_count };
enum ColourStep {
    colour_following_level,
    colour_spreading,
    colour_fading,
    colour_flickering,
    colour_done,
    colour_step_count
};
enum ResetStep { not_yet_reset, reset_flicker };

// From 4096 the fall takes 61 calls and ends at 4096 - 61 * 68 = -52. The travel takes 92 calls,
// since 91 * 45 = 4095 falls one short.
constexpr int level_fall = 68, level_rise = 409, travel_step = 45, fade_floor = 16;
constexpr int full_byte_0 = 224, full_byte_1 = 80, full_byte_2 = 152, flicker_floor = 0x80;
constexpr int holding_scratch_limit = 14671;

constexpr Table<u32> level_cases{0x80109A2C}, set_a_cases{0x80109A44}, set_b_cases{0x80109A5C};

// These names stand for registers, not for stored variables. The helpers below take no actor
// argument, so run() must load both before it calls them; in the drawer s2 holds the cells
// instead.
constexpr Ref<TwoColourSetEffect> self{s2};
constexpr Ref<EffectCells> cells{s1};
constexpr Int step{v1}, random{v0};

// Bytes 0 to 2 of the colours are not set here: the first running call writes them from the level,
// and the way straight into holding clears the colours whole.
void set_up() {
    self->main_state() = running;
    self->level_step() = level_starting;
    self->colour_step(set_a) = colour_following_level;
    self->colour_step(set_b) = colour_following_level;
    cells->level() = fixed_one;
    for (int i = set_a; i <= set_b; ++i) cells->set(i)->travel() = 0;
    for (int i = set_a; i <= set_b; ++i) cells->set(i)->colour_0()->fourth_byte() = 0;
}

// Runs before both colour sets in a call, so it tests the colour steps they left on the call
// before, while they already see the new level step.
Answer step_level() {
    constexpr Int level{v1}, sine{s0};

    SECTION(0x80118D74) {
        BLOCK(0x80118D74, 5);
        if ((step = self->level_step()) >= level_step_count) return done();
        BLOCK(0x80118D88, 7);
        JUMP(level_cases[step])
        CASE(0x80118DA4, 6) {
            // The starting step goes on into the falling step, so the level drops on this same
            // call, from 4096 to 4028.
            self->level_step() = level_falling;
            ENTRY(0x80118DAC, 4);
            if ((level = cells->level()) <= 0) goto next_step;
            BLOCK(0x80118DBC, 2);
            cells->level() = level - level_fall;
        }
        ALSO(0x80118DAC);
        CASE(0x80118DC4, 4) {
            CALL(resident_sin(frame_counter), 0x80118DD4, 2);
            sine = v0;
            CALL(resident_rand(), 0x80118DDC, 9);
            // The random part adds 0 to 511. A sine of 4096 therefore gives a level of 256 to 767,
            // and one of -4096 gives -256 to 255.
            cells->level() = (sine >> 4) + (random & 0x1FF);
            IF (self->colour_step(set_a) >= colour_flickering,
                AND(0x80118E00, 5, self->colour_step(set_b) >= colour_flickering)) {
                BLOCK(0x80118E14, 2);
                goto next_step;
            }
        }
        CASE(0x80118E1C, 5) {
            // A level of 300 reaches 3981 after nine calls and 4390 after ten; the next call finds
            // it at or above 4096 and moves on.
            if ((level = cells->level()) >= fixed_one) goto next_step;
            BLOCK(0x80118E30, 2);
            cells->level() = level + level_rise;
        }
        CASE(0x80118E4C, 5) {
            IF (self->colour_step(set_a) >= colour_done, AND(0x80118E60, 5, self->colour_step(set_b) >= colour_done)) {
                BLOCK(0x80118E74, 2);
                self->main_state() = holding;
                // The byte still holds level_done, 4, which hold() would take for neither of its
                // steps. Both colour sets are done by now and no longer read it as the level step.
                self->reset_step() = not_yet_reset;
            }
        }
        END_JUMP_WITH_WORD
        return done();

    next_step:
        BLOCK(0x80118E38, 5);
        ++self->level_step();
        return done();
    }
}

// The steps of a colour set. Each answers whether it is over.

void set_colour_bytes(Ptr<ColourSet> set, s32 k) {
    // Both colours get the same bytes and keep their fourth. The product is formed before the
    // shift: k = 68 gives 68 * 224 >> 12 = 3, then 1 and 2 for the other bytes.
    set->colour_0()->byte_0() = set->colour_1()->byte_0() = k * full_byte_0 >> 12;
    set->colour_0()->byte_1() = set->colour_1()->byte_1() = k * full_byte_1 >> 12;
    set->colour_0()->byte_2() = set->colour_1()->byte_2() = k * full_byte_2 >> 12;
}

/// Blocks 2, 3, 1, 21; last at 0x18.
Answer follow_level(SetName number) {
    constexpr Int k{a0};

    SECTION(0) {
        k = fixed_one - cells->level();
        PASS(0x00, 2, k < 0);
        PASS(0x08, 3, k >= 0);
        PASS(0x14, 1, k >= fixed_one);
        JOIN(0x18, 21);
        // The last level of the fall, -52, makes k 4148, cut to 4095, so the colours end at 223,
        // 79 and 151.
        set_colour_bytes(cells->set(number), clamp(k, 0, fixed_one - 1));
        return done(self->level_step() >= level_flickering);
    }
}

// The sum is stored even when it overshoots, as with 4140 on the 92nd call, so the caller sets the
// travel back to 4096.
bool spread(Ptr<ColourSet> set) { return (set->travel() += travel_step) >= fixed_one; }

/// Bytes 1 and 2 of colour 1 lose a quarter, colour 0 halves.
bool fade(Ptr<ColourSet> set) {
    // The byte is read once, so both terms use the old value. A byte below 4 no longer changes, as
    // its quarter shifts to 0.
    const u8 byte_1_of_colour_1 = set->colour_1()->byte_1();
    set->colour_1()->byte_1() = byte_1_of_colour_1 - (byte_1_of_colour_1 >> 2);
    const u8 byte_2_of_colour_1 = set->colour_1()->byte_2();
    set->colour_1()->byte_2() = byte_2_of_colour_1 - (byte_2_of_colour_1 >> 2);
    set->colour_0()->byte_0() >>= 1;
    const u8 byte_2_of_colour_0 = set->colour_0()->byte_2() >>= 1;
    set->colour_0()->byte_1() >>= 1;
    // Only byte 2 of colour 0 ends the fade. From 151 it goes 75, 37, 18, 9, so the fade is over
    // on the fourth call.
    return byte_2_of_colour_0 < fade_floor;
}

bool flicker(Ptr<ColourSet> set) {
    // The caller must have just called resident_rand(), as the number is read from v0. The cell
    // keeps the low eight bits and the top one is set, so the byte lies in 128 to 255: 0x34
    // becomes 0xB4.
    set->colour_1()->byte_0() = random | flicker_floor;
    return self->level_step() >= level_rising;
}

// The two colour sets take the same steps, but their blocks are not spaced alike.

constexpr Int step_over{v0};

// A step that is not over returns early and is repeated on the next call; one that is over reaches
// the increment at the end, so the set moves on by at most one step per call.
Answer step_set_a() {
    constexpr Address nothing_to_do = 0x80118FE0;

    SECTION(0x80118E7C) {
        JOIN(0x80118E7C, 5);
        if ((step = self->colour_step(set_a)) >= colour_step_count) return done();
        BLOCK(0x80118E90, 7);
        JUMP(set_a_cases[step])
        CASE(0x80118EAC, 5) {
            RUN(0x80118EC0, 0x80118ED8, follow_level(set_a));
            step_over = passed();
            goto check_level_step;
        }
        CASE(0x80118F2C, 9) {
            if (!spread(cells->set(set_a))) return done();
            BLOCK(0x80118F50, 2);
            cells->set(set_a)->travel() = fixed_one;
        }
        CASE(0x80118F58, 19) {
            if (!fade(cells->set(set_a))) return done();
            BLOCK(0x80118FA4, 2);
        }
        CASE(0x80118FAC, 2) {
            CALL(resident_rand(), 0x80118FB4, 5);
            step_over = flicker(cells->set(set_a));
        check_level_step:
            JOIN(0x80118FC8, 2);
            if (!step_over) return done();
        }
        // The done step leaves here without the increment, so the step stays at colour_done, the
        // value step_level() waits for.
        WHEN(nothing_to_do) return done();
        END_JUMP_WITH_WORD
        BLOCK(0x80118FD0, 4);
        ++self->colour_step(set_a);
        return done();
    }
}

/// The verdict only picks the block that the routine ends by.
Answer step_set_b() {
    constexpr Address nothing_to_do = 0x801191E0;

    SECTION(0x80118FE0) {
        JOIN(0x80118FE0, 5);
        if ((step = self->colour_step(set_b)) >= colour_step_count) return done(true);
        BLOCK(0x80118FF4, 7);
        JUMP(set_b_cases[step])
        CASE(0x80119010, 5) {
            RUN(0x80119024, 0x8011903C, follow_level(set_b));
            step_over = passed();
            goto check_level_step;
        }
        CASE(0x80119090, 9) {
            if (!spread(cells->set(set_b))) return done(false);
            BLOCK(0x801190B4, 3);
            cells->set(set_b)->travel() = fixed_one;
        }
        CASE(0x801190C0, 19) {
            if (!fade(cells->set(set_b))) return done(false);
            BLOCK(0x8011910C, 2);
        }
        CASE(0x80119114, 2) {
            CALL(resident_rand(), 0x8011911C, 5);
            step_over = flicker(cells->set(set_b));
        check_level_step:
            JOIN(0x80119130, 2);
            if (!step_over) return done(false);
        }
        WHEN(nothing_to_do) return done(true);
        END_JUMP_WITH_WORD
        BLOCK(0x80119138, 5);
        ++self->colour_step(set_b);
        return done(true);
    }
}

void reset_colour_sets() {
    for (int i = set_a; i <= set_b; ++i) cells->set(i)->colour_0()->packed() = 0;
    for (int i = set_a; i <= set_b; ++i) cells->set(i)->colour_1()->packed() = 0;
    // Full travel puts vertex 0 at the end of its slide, since the holding phase has no spreading
    // step.
    for (int i = set_a; i <= set_b; ++i) cells->set(i)->travel() = fixed_one;
}

/// Answers whether the flag byte +1 is to be set to 1.
Answer hold() {
    constexpr Int reset_step{v1};

    SECTION(0x8011916C) {
        BLOCK(0x8011916C, 5);
        // This test comes before the reset, so a reset still pending waits until x is below 14671.
        if (view_origin->x() >= holding_scratch_limit) {
            BLOCK(0x80119180, 2);
            self->frame_flag() = false;
            return done(false);
        }
        BLOCK(0x80119188, 4);
        // The reset is made once and goes on to the flicker on the same call.
        if ((reset_step = self->reset_step()) == not_yet_reset) {
            BLOCK(0x801191A8, 8);
            reset_colour_sets();
            self->reset_step() = reset_flicker;
        } else {
            BLOCK(0x80119198, 2);
            if (reset_step != reset_flicker) {
                BLOCK(0x801191A0, 2);
                self->frame_flag() = true;
                return done(false);
            }
        }
        JOIN(0x801191C8, 2);
        CALL(resident_rand(), 0x801191D0, 4);
        cells->set(set_a)->colour_1()->byte_0() = cells->set(set_b)->colour_1()->byte_0() = random | flicker_floor;
        return done(true);
    }
}

Answer run() {
    constexpr Frame frame{32, 16, s2, s1, ra, s0};
    constexpr Int state{v1};

    STORES(0x80118CC8, 0x80118CD0, 0x80118CD4, 0x80118CD8, 0x80118D20, 0x80118D24, 0x80118D28, 0x80118D2C, 0x80118D30,
           0x80118D38, 0x80118D3C, 0x80118D40, 0x80118D44, 0x80118D5C, 0x80118DA8, 0x80118DC0, 0x80118DE8, 0x80118E34,
           0x80118E48, 0x80118E74, 0x80118E78, 0x80118EE8, 0x80118EEC, 0x80118F10, 0x80118F14, 0x80118F18, 0x80118F1C,
           0x80118F38, 0x80118F54, 0x80118F6C, 0x80118F78, 0x80118F84, 0x80118F90, 0x80118FA0, 0x80118FB8, 0x80118FDC,
           0x8011904C, 0x80119050, 0x80119074, 0x80119078, 0x8011907C, 0x80119080, 0x8011909C, 0x801190BC, 0x801190D4,
           0x801190E0, 0x801190EC, 0x801190F8, 0x80119108, 0x80119120, 0x80119148, 0x80119168, 0x80119184, 0x801191A4,
           0x801191AC, 0x801191B0, 0x801191B4, 0x801191B8, 0x801191BC, 0x801191C0, 0x801191C4, 0x801191D8, 0x801191DC,
           0x801191E8);
    ROUTINE(0x80118CC4, 10) {
        frame.open();
        self = a0, cells = self->cells(), a0 = 1;
        state = self->main_state();
        RUN(0x80118CEC, 0x80118D18, section::pass_wide_tree_of_four(state));
        SELECT(state)
        WHEN(setting_up) {
            BLOCK(0x80118D20, 14);
            set_up();
            if (progress_800BF8E3 == progress_255) {
                BLOCK(0x80118D58, 2);
                // Skips the running phase. set_up() has just put 0 in the shared step byte, so
                // hold() will start with its reset.
                self->main_state() = holding;
            }
        }
        WHEN(running) {
            BLOCK(0x80118D60, 5);
            if (!progress_800BF816) goto to_release;
            RUN(0x80118D74, 0x80118E74, step_level());
            RUN(0x80118E7C, 0x80118FD0, step_set_a());
            RUN(0x80118FE0, 0x80119138, step_set_b());
            if (passed()) goto mark_after_set_b;
            goto mark_frame;
        }
        WHEN(holding) {
            BLOCK(0x8011914C, 5);
            if (!progress_800BF816) {
                BLOCK(0x80119160, 1);
            to_release:
                JOIN(0x80119164, 2);
                self->main_state() = release;
                goto finish;
            }
            RUN(0x8011916C, 0x801191D0, hold());
            if (!passed()) goto finish;
        mark_after_set_b:
            JOIN(0x801191E0, 1);
        mark_frame:
            JOIN(0x801191E4, 2);
            self->frame_flag() = true;
        }
        WHEN(release) {
            BLOCK(0x801191EC, 2);
            CALL(resident_8007A624(self), 0x801191F4);
        }
    finish:
        BLOCK(0x801191F4, 6);
        return frame.ret();
    }
}

}  // namespace behaviour

namespace drawer {

struct XZ {
    s32 x, z;
};

/// Vertex 1 is fixed; vertex 0 starts at `start` and slides on by `slide` times the travel over 4096.
struct TwoVertexList {
    XZ fixed, start, slide;
};

// At full travel vertex 0 of set A stands at x 15151 + 150 = 15301 and z 7631 + 300 = 7931, and
// that of set B, sliding the other way, at 15482 and 8308.
constexpr TwoVertexList set_a_list{{14253, 7802}, {15151, 7631}, {150, 300}};
constexpr TwoVertexList set_b_list{{14926, 9182}, {15632, 8608}, {-150, -300}};
constexpr int vertex_1_y = -9072, vertex_0_y = -9484, fixed_part_a2 = -100;

constexpr Address fixed_part_model = 0x8014464C, fixed_item_template = 0x80109A70, fixed_pairs_template = 0x80109A74;
constexpr Address colours_template = 0x80109A94, list_bytes_template = 0x80109AA0;

constexpr Ref<EffectCells> cells{s2};
constexpr Int travel{v1}, slide{v0};

/// One of the fixed part's 8-byte items, copied from overlay data; the routine only passes its address on.
struct FixedPartItem : Record {
    static constexpr u32 size = 8;
};

// The numbers are offsets in draw()'s frame. The four pair items take 24 to 56, where the vertices
// begin, so none of them can grow without moving the next.
constexpr LocalTable<u8> fixed_item{16}, list_bytes{96};
constexpr LocalArray<FixedPartItem> fixed_pairs{24};  // a pair of items for each call
constexpr LocalArray<ShortVector> vertices{56};
constexpr LocalTable<u32> colours{80};

void copy_fixed_pairs() {
    // The 32 bytes go in rounds of 12, 12 and 8; the minimum cuts the last so that it does not run
    // into the vertices.
    constexpr u32 bytes = 4 * FixedPartItem::size, round = 12;
    for (u32 start = 0; start < bytes; start += round)
        copy_unaligned(word(fixed_pairs) + start, fixed_pairs_template + start, min(round, bytes - start));
}

/// The fixed part's first (0) or second (1) call, on its pair of items.
Call call_800321D8_on_pair(int call) {
    return resident_800321D8(fixed_pairs[2 * call], fixed_item, fixed_pairs[2 * call + 1]);
}

// Only colour words 0 and 1 are replaced; word 2 keeps its template value. The travel is left in
// v1 for the caller to limit and multiply.
void start_set(Ptr<ColourSet> set) {
    colours[0] = colours[1] = set->colour_0()->packed();
    travel = set->travel();
}

void place_vertex_0_x(TwoVertexList list) {
    // The division rounds towards 0, which a plain shift would not do for set B: -15000 / 4096 is
    // -3, shifted it would be -4. slide must hold the x product here and the z product in the next
    // helper.
    vertices[0]->x() = list.start.x + slide / fixed_one;
    vertices[0]->y() = vertex_0_y;
}

void place_vertex_0_z_and_vertex_1(TwoVertexList list) {
    vertices[0]->z() = list.start.z + slide / fixed_one;
    set_point(vertices[1], list.fixed.x, vertex_1_y, list.fixed.z);
}

/// Draws the list `vertices` with colour word 0, then, when vertex 0 is accepted, colour word 1. Blocks 2, 4, 2, 6;
/// last at 0x20, and the next block is at 0x38.
Answer draw_colour_set(SetName number) {
    constexpr int call_a1 = 15, call_a3 = 40;
    constexpr Int answer{v0};

    SECTION(0) {
        CALL(resident_80029664(word(vertices), 2, word(colours), word(list_bytes)), 0x00, 2);
        CALL(resident_800329E0(6), 0x08, 4);
        load_point(vertices[0]);
        CALL(resident_800317CC(0), 0x18, 2);
        a0 = 0;
        // v0 still holds the answer of the last call and is reused below, so it is tested first;
        // non-zero skips the second draw.
        if (answer) return done();
        BLOCK(0x20, 6);
        a2 = cells->set(number)->colour_1()->packed();
        v0 = drawing_word_84;
        drawing_word_88 = v0;
        return leave_to_callee(resident_8002E680(0, call_a1, a2, call_a3), 0x38);
    }
}

Answer draw_set_a() {
    SECTION(0x801193C0) {
        // The templates are copied before start_set(), whose two colour words this copy would
        // otherwise overwrite.
        copy_words(word(colours), colours_template, 12);
        copy_cells<s8>(word(list_bytes), list_bytes_template, 3);
        s1 = colours, s3 = list_bytes;
        start_set(cells->set(set_a));
        if (travel >= fixed_one) {
            BLOCK(0x801193C0, 1);
            travel = fixed_one;
        }
        JOIN(0x801193C4, 7);
        // The product is stored as part of this condition, and the helper after it depends on it.
        // A travel of 1000 gives 150000 / 4096 = 36, so x is 15187.
        PASS(0x801193E0, 1, (slide = travel * set_a_list.slide.x) < 0);
        JOIN(0x801193E4, 7);
        s5 = vertex_0_y;
        place_vertex_0_x(set_a_list);
        PASS(0x80119400, 1, (slide = travel * set_a_list.slide.z) < 0);
        JOIN(0x80119404, 15);
        s4 = vertex_1_y, s0 = vertices;
        place_vertex_0_z_and_vertex_1(set_a_list);
        RUN(0x80119440, 0x80119460, draw_colour_set(set_a));
        return done();
    }
}

Answer draw_set_b() {
    SECTION(0x80119478) {
        BLOCK(0x80119478, 9);
        // Colour word 2 and the list bytes are still those that draw_set_a() copied, so set A must
        // be drawn first.
        start_set(cells->set(set_b));
        if (travel >= fixed_one) {
            BLOCK(0x8011949C, 2);
            travel = fixed_one;
        }
        JOIN(0x801194A4, 7);
        PASS(0x801194C0, 1, (slide = travel * set_b_list.slide.x) < 0);
        JOIN(0x801194C4, 6);
        place_vertex_0_x(set_b_list);
        PASS(0x801194DC, 1, (slide = travel * set_b_list.slide.z) < 0);
        JOIN(0x801194E0, 13);
        place_vertex_0_z_and_vertex_1(set_b_list);
        RUN(0x80119514, 0x80119534, draw_colour_set(set_b));
        return done();
    }
}

Answer draw() {
    constexpr Frame frame{144, 104, ra, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Ref<TwoColourSetEffect> self{a0};

    STORES(0x80119214, 0x80119218, 0x8011921C, 0x80119220, 0x80119224, 0x80119228, 0x8011922C, 0x80119230, 0x80119234,
           0x80119248, 0x8011924C, 0x80119288, 0x8011928C, 0x80119290, 0x80119294, 0x80119298, 0x8011929C, 0x801192B8,
           0x801192BC, 0x801192C0, 0x801192C4, 0x801192C8, 0x801192CC, 0x801192E0, 0x801192E4, 0x801192E8, 0x801192EC,
           0x80119318, 0x80119370, 0x80119374, 0x80119378, 0x80119390, 0x80119394, 0x80119398, 0x801193A4, 0x801193A8,
           0x801193F4, 0x801193FC, 0x80119420, 0x8011942C, 0x80119434, 0x8011943C, 0x80119474, 0x80119480, 0x80119484,
           0x801194D0, 0x801194D8, 0x801194F8, 0x80119500, 0x80119508, 0x80119510, 0x80119548);
    ROUTINE(0x8011920C, 68) {
        frame.open();
        // The cells are derived from the actor while a0 still holds it; later calls use a0 for
        // their own arguments.
        cells = self->cells(), v1 = s6 = s7 = scratchpad, s1 = fixed_item;
        copy_unaligned(word(fixed_item), fixed_item_template, 4);
        copy_fixed_pairs();
        t0 = 0, t1 = t0, t2 = t0;
        set_far_colour(t0, t1, t2);
        v0 = cells->level();
        level_word = v0;
        // The same model is drawn twice with the same arguments; only the pair of items given to
        // the call before it differs.
        CALL(call_800321D8_on_pair(0), 0x8011931C, 7);
        s0 = fixed_part_model;
        CALL(resident_80027768(fixed_part_model, 0, fixed_part_a2, 0), 0x80119338, 4);
        CALL(call_800321D8_on_pair(1), 0x80119348, 5);
        CALL(resident_80027768(fixed_part_model, 0, fixed_part_a2, 0), 0x8011935C, 25);
        RUN(0x801193C0, 0x80119460, draw_set_a());
        RUN(0x80119478, 0x80119534, draw_set_b());
        BLOCK(0x8011954C, 11);
        return frame.ret();
    }
}

}  // namespace drawer

}  // namespace

BODY(stage_a, func_80118CC4, behaviour::run());
BODY(stage_a, func_8011920C, drawer::draw());
