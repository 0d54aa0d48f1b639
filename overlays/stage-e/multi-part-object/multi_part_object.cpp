// An object built of several parts, each from an entry of its variant's part list; its variant also picks a finishing
// step for the set-up and a per-frame step.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_e_multi_part {
namespace {

constexpr int variant_count = 6;
constexpr int resident_80051B04_a1 = 12;
constexpr u8 part_0_byte_3F = 16;
constexpr int bit_0x04 = 0x04;  // of byte_0D, set once the parts are made
constexpr s16 finishing_offset_y = 650, finishing_heading = 3072;
constexpr int resident_80040C00_argument = 86;

struct PartCount : Record {
    static constexpr u32 size = 2;
    FIELD(u8, count, 0)
};

constexpr Table<u32> part_lists{0x80135B0C}, finishing_steps{0x8010975C}, frame_steps{0x80109774};
constexpr Array<PartCount> part_counts{0x80135B24};
constexpr Routine progress_sequence{0x80113554};  // stage E: "the shared sub-state step"

struct MultiPartObject : Actor {
    FIELD(u8, byte_46, 0x46)  // 1 or 0, by the finishing steps
    FIELD(u8, byte_BF, 0xBF)  // set to 1 by three of the finishing steps
};

constexpr Ref<MultiPartObject> self{s2};
/// A part entry of the list: h0 for the part's +0x06, h1-h6 for its offset and angles, h7 its model number.
constexpr Cursor<TurnedPartDescription> entry{s0};
constexpr Ref<MultiPartObject> slot{s1};  // self moved on by four bytes a part, so that its part 0 is part i
constexpr Int index{s3};

Answer run_multi_part() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int main_state{v1}, count{v1}, variant{v1};
    constexpr Ref<Part> part{v0};

    ROUTINE(0x80113710, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80113738, 0x80113764, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8011376C, 10);
            count = part_counts[self->variant()]->count();
            self->part_count() = count;
            if (object_stack_count < count) goto too_few_records;
            BLOCK(0x80113794, 24);
            self->part_count_copy() = count;
            ++self->main_state();
            self->byte_0D() = 0;
            self->byte_0B() = 0;
            actor_presets::clear_halves_54_to_58(self);
            entry = part_lists[self->variant()];
            index = 0;
            if (count == 0) goto parts_made;
            do {
                BLOCK(0x801137F4, 4);
                slot = word(self) + 4 * index;
                CALL(resident_8007AAE8(), 0x80113804, 33);
                slot->part(0) = part;
                part->half_06() = entry->half_00();
                part->offset_x() = entry->offset()->x();
                part->offset_y() = entry->offset()->y();
                part->offset_z() = entry->offset()->z();
                part->angle_08() = entry->angle_08();
                part->angle_0A() = entry->angle_0A();
                part->angle_0C() = entry->angle_0C();
                CALL(resident_80051B04(part, resident_80051B04_a1, entry->model()), 0x80113888, 6);
                ++entry;
            } while (++index < s32(self->part_count()));
        parts_made:
            BLOCK(0x801138A0, 9);
            self->byte_0D() |= bit_0x04;
            self->part(0)->byte_3F() = part_0_byte_3F;
            if (u32(variant = self->variant()) >= variant_count) goto finish;
            BLOCK(0x801138C4, 8);
            JUMP(finishing_steps[variant])
            CASE(0x801138E4, 5) {
                self->byte_46() = 1;
                self->byte_BF() = 1;
                self->byte_5E() = 0;
                goto finish;
            }
            CASE(0x801138F8, 4) {
                self->part(0)->offset_y() = finishing_offset_y;
                goto finish;
            }
            CASE(0x80113908, 5) {
                self->byte_46() = 1;
                self->byte_BF() = 1;
                CALL(resident_80040C00(resident_80040C00_argument), 0x8011391C, 2);
                goto finish;
            }
            CASE(0x80113924, 7) {
                self->byte_BF() = 1;
                self->byte_46() = 0;
                self->heading() = finishing_heading;
                goto finish;
            }
            ALSO(0x801139B8);
            END_JUMP
        too_few_records:
            BLOCK(0x80113940, 3);
            self->main_state() = Life::state_3;
            goto finish;
        }
        WHEN(Life::running) {
            BLOCK(0x8011394C, 3);
            if (u32(variant = self->variant()) >= variant_count) goto call_800517F8;
            BLOCK(0x80113958, 5);
            JUMP(frame_steps[variant])
            CASE(0x8011396C, 3) {  // part 2 takes part 1's +0x0A
                CALL(progress_sequence(self, self->part(1)), 0x80113978, 5);
                self->part(2)->angle_0A() = self->part(1)->angle_0A();
                goto call_800517F8;
            }
            CASE(0x8011398C, 3) {
                CALL(progress_sequence(self, self->part(1)), 0x80113998);
                goto call_800517F8;
            }
            ALSO(0x80113998);
            END_JUMP
        call_800517F8:
            BLOCK(0x80113998, 4);
            self->byte_01() = 1;
            CALL(resident_800517F8(self), 0x801139A8, 2);
            goto finish;
        }
        WHEN(Life::state_3) {
            BLOCK(0x801139B0, 2);
            CALL(resident_8007A624(self), 0x801139B8);
        }
    finish:
        BLOCK(0x801139B8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_multi_part

BODY(stage_e, func_80113710, stage_e_multi_part::run_multi_part());
