// The scenery class: objects of eight variants, each built from its own list of parts; one of them runs a short
// sequence on a part as the stage's progress allows.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_z_scenery {
namespace {

using namespace actor_presets;

/// Values of Actor::lifecycle_byte, as the prop class has them.
struct SceneryLife {
    enum : u8 { set_up = Life::set_up, running = Life::running, dormant = Life::state_2, ending = Life::ending };
};

struct Scenery : Actor {
    FIELD(u8, sequence_sub_state, 0x05)  // of the variant-6 sequence
    FIELD(u8, byte_46, 0x46)
    FIELD(u32, call_answer, 0x60)  // resident_80074590's answer, handed on when a variant-0 record ends
    FIELD(u8, byte_BF, 0xBF)
};

/// One part of a list: seven values copied into the part record, and h7, the third argument of resident_80051B04.
struct PartEntry : Record {
    static constexpr u32 size = 16;
    FIELD(u16, h0, 0)   // to the part's +0x06
    FIELD(u16, h1, 2)   // to +0x00
    FIELD(u16, h2, 4)   // to +0x02
    FIELD(u16, h3, 6)   // to +0x04
    FIELD(u16, h4, 8)   // to +0x08
    FIELD(u16, h5, 10)  // to +0x0A
    FIELD(u16, h6, 12)  // to +0x0C
    FIELD(s16, h7, 14)
};

/// A step along the record's part words.
struct PartLink : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0xC0)
};

constexpr u32 variant_count = 8, sequenced_variant = 6, hand_on_variant = 0, step_count = 6;
constexpr Address scenery_part_counts = 0x8013F300;  // a byte in every two, by variant
constexpr Table<u32> scenery_part_lists{0x8013F2E0}, scenery_setup_table{0x80109E98}, scenery_step_table{0x80109EB8};
constexpr s32 resident_80051B04_a1 = 12;

constexpr int part_1 = 1;
constexpr s32 resident_80074590_a0 = 132;
constexpr s16 angle_56_value = -375;  // of set-up case 0x8012EAEC
/// Part 1's halves +0x00, +0x02 and +0x04 take these less the record's x, y and z.
constexpr s16 fixed_point_x = 13120, fixed_point_y = -12224, fixed_point_z = 6400;
constexpr s32 resident_80040C00_a0 = 87;

/// The sequence waits for two values of this byte.
constexpr u8 value_2 = 2, value_3 = 3;  // of progress_800BF818
constexpr s16 wait_steps = 25;

constexpr Ref<Scenery> self{s2};
constexpr Cursor<PartLink> link{s1};
constexpr Cursor<PartEntry> entry{s0};
constexpr Int made{s3};
constexpr Ref<Part> part{v0}, part_1_record{a1};

/// object_stack_count is read before the record's own count.
bool stack_count_below_part_count() {
    const s16 stack_count = object_stack_count;
    return stack_count < self->part_count();
}

Answer set_up() {
    constexpr Int count{v0};

    SECTION(0x8012E974) {
        BLOCK(0x8012E974, 12);
        count = Cell<u8>{scenery_part_counts + 2 * u32(self->variant())};
        self->part_count() = count;
        if (stack_count_below_part_count()) {
            BLOCK(0x8012E9A4, 2);
            self->lifecycle_byte() = SceneryLife::ending;
            return done();
        }
        BLOCK(0x8012E9AC, 18);
        self->second_part_count() = count;
        ++self->lifecycle_byte();
        entry = scenery_part_lists[self->variant()];
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        made = 0;
        link = self;
        if (self->part_count() != 0) {
            do {
                BLOCK(0x8012E9F4, 3);
                CALL(resident_8007AAE8(), 0x8012EA00, 33);
                link->part() = part;
                part->half_06() = entry->h0();
                link->part()->half_00() = entry->h1();
                link->part()->half_02() = entry->h2();
                link->part()->half_04() = entry->h3();
                link->part()->half_08() = entry->h4();
                link->part()->half_0A() = entry->h5();
                link->part()->half_0C() = entry->h6();
                a0 = link->part();
                a1 = resident_80051B04_a1;
                a2 = entry->h7();
                CALL(resident_80051B04(), 0x8012EA84, 6);
                made = made + 1;
                ++entry;
                ++link;
            } while (made < self->part_count());
        }
        BLOCK(0x8012EA9C, 9);
        self->byte_BF() = 0;
        self->angle_54() = 0;
        self->angle_56() = 0;
        self->angle_58() = 0;
        if (word(self->variant()) >= variant_count) return done();
        BLOCK(0x8012EAC0, 5);
        JUMP_OUT(scenery_setup_table[self->variant()])
        CASE(0x8012EAD4, 4) {
            CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x8012EAE4, 2);
            self->call_answer() = v0;
        }
        CASE(0x8012EAEC, 3) {
            self->angle_56() = angle_56_value;
        }
        CASE(0x8012EAF8, 20) {
            self->byte_46() = 1;
            self->byte_BF() = 1;
            self->part(part_1)->half_00() = fixed_point_x - u16(self->x());
            self->part(part_1)->half_02() = fixed_point_y - u16(self->y());
            self->part(part_1)->half_04() = fixed_point_z - u16(self->z());
            CALL(resident_80040C00(resident_80040C00_a0), 0x8012EB48, 2);
        }
        END_JUMP
        return done();
    }
}

/// The sequence of variant 6. Each step ends with the closing step.
Answer run_sequence() {
    SECTION(0x8012EB50) {
        BLOCK(0x8012EB50, 4);
        if (self->variant() != sequenced_variant) goto closing;
        BLOCK(0x8012EB60, 5);
        part_1_record = self->part(part_1);
        if (word(self->sequence_sub_state()) >= step_count) goto closing;
        BLOCK(0x8012EB74, 7);
        JUMP_OUT(scenery_step_table[self->sequence_sub_state()])
        CASE(0x8012EB90, 8) {
            ++self->sequence_sub_state();
            part_1_record->half_0E() = part_1_record->half_0A();
            CALL(resident_80072FE0(self, part_1_record), 0x8012EBB0, 2);
            goto closing;
        }
        CASE(0x8012EBB8, 5) {
            if (progress_800BF818 != value_2) goto closing;
            BLOCK(0x8012EBCC, 3);
            self->wait_counter() = 0;
            goto advance;
        }
        CASE(0x8012EBD8, 8) {
            if (++self->wait_counter() < wait_steps) goto closing;
            BLOCK(0x8012EBF8, 3);
            CALL(resident_80073194(self, part_1_record), 0x8012EC04, 2);
            if (v0) goto advance;
            goto closing;
        }
        CASE(0x8012EC0C, 5) {
            if (progress_800BF818 != value_3) goto closing;
            BLOCK(0x8012EC20, 2);
            goto advance;
        }
        CASE(0x8012EC28, 2) {
            CALL(resident_8007302C(self, part_1_record), 0x8012EC30, 2);
            if (!v0) goto closing;
        }
        END_JUMP
    advance:
        JOIN(0x8012EC38, 4);
        ++self->sequence_sub_state();
    closing:
        JOIN(0x8012EC48, 4);
        self->byte_01() = 1;
        CALL(resident_800517F8(self), 0x8012EC58, 2);
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int life{v1};

    ROUTINE(0x8012E918, 10) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == SceneryLife::running) goto running;
        RUN(0x8012E940, 0x8012E96C, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(SceneryLife::set_up) {
            RUN(0x8012E974, 0x8012EB48, set_up());
        }
        WHEN(SceneryLife::ending) {
            BLOCK(0x8012EC60, 4);
            if (self->variant() == hand_on_variant) {
                BLOCK(0x8012EC70, 3);
                CALL(resident_80074AF0(self->call_answer()), 0x8012EC7C);
            }
            BLOCK(0x8012EC7C, 2);
            CALL(resident_8007A624(self), 0x8012EC84);
        }
        goto finish;

    running:
        RUN(0x8012EB50, 0x8012EC58, run_sequence());
    finish:
        BLOCK(0x8012EC84, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_scenery

BODY(stage_z, func_8012E918, stage_z_scenery::behave());
