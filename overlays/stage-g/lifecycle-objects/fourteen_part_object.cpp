// An object built of fourteen parts, each filled from its part entry and given an address inside a shared
// resident data block. It waits until progress_800BF8BE reads 255, and from then on advances the two phase counters of
// advance_scrolls_b_and_c by a step of 12 on every run.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-g/scroll_counters.h"
#include "game/stage_objects.h"

namespace stage_g_fourteen_part_object {
namespace {

constexpr u8 part_total = 14;
constexpr u8 part_byte_3F = 30, byte_0D_value = 4;
constexpr s32 phase_step = 12;

/// One of the part entries, entry i for part i.
struct PartEntry : Record {
    static constexpr u32 size = 16;
    FIELD(u8, byte_00, 0)
    NESTED(ShortVector, halves_02, 2)  // copied to the part's +0, +2, +4
    NESTED(ShortVector, halves_08, 8)  // copied to the part's +8, +0xA, +0xC
    FIELD(s16, data_index, 0xE)        // selects an offset word of the resident data block
};

constexpr Address part_entries = 0x80129C6C;
constexpr Cell<u32> data_block = resource_ptr_table[30];

/// Values of Actor::sub_state_05.
enum SubState : u8 { waiting, active };

constexpr Ref<Actor> self{s1};

Answer fourteen_part_object() {
    constexpr Frame frame{48, 16, s1, ra, s5, s4, s3, s2, s0};
    constexpr Int lifecycle{s0}, one{a0}, next{v1}, sub_state{v0};
    constexpr Int base{s4}, offsets{s5}, made{s3}, entry_byte_00{a0}, offset{v1};
    constexpr Cursor<PartEntry> entry{s0};
    constexpr Ref<Actor> slot{s2};  // self moved on by four bytes a part, so that its part 0 is the part being made
    constexpr Ref<Part> part{v0};

    STORES(0x80118358, 0x80118360, 0x80118364, 0x80118368, 0x8011836C, 0x80118370, 0x80118374, 0x801183BC, 0x801183DC,
           0x801183E8, 0x801183F0, 0x801183F8, 0x80118404, 0x80118410, 0x80118438, 0x8011843C, 0x80118448, 0x8011844C,
           0x80118458, 0x80118464, 0x80118470, 0x8011847C, 0x80118488, 0x80118494, 0x801184B4, 0x801184C0, 0x801184E0,
           0x801184E8, 0x801184F0, 0x801184FC, 0x80118510, 0x80118548, 0x80118550);
    ROUTINE(0x80118354, 13) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        one = 1;
        RUN(0x80118388, 0x801183B4, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) {
            BLOCK(0x801183BC, 7);
            self->part_count() = part_total;
            if (object_stack_count < part_total) {
                BLOCK(0x801183D8, 2);
                self->lifecycle_byte() = Life::ending;
                goto finish;
            }
            BLOCK(0x801183E0, 16);
            next = self->lifecycle_byte();
            self->byte_09() = part_total;
            self->kind_active_byte() = one;
            self->lifecycle_byte() = next + 1;
            base = data_block;
            self->byte_0D() = byte_0D_value;
            v0 = self->part_count();  // read before +0xB is stored
            made = 0;
            self->byte_0B() = 0;
            offsets = base + 4;
            if (s32(made) < s32(v0)) {
                BLOCK(0x80118420, 3);
                entry = part_entries;
                slot = self;
                do {
                    JOIN(0x8011842C, 2);
                    made = made + 1;
                    CALL(resident_8007AAE8(), 0x80118434, 41);
                    slot->part(0) = part;
                    part->half_06() = -1;
                    entry_byte_00 = entry->byte_00();
                    part->byte_3F() = part_byte_3F;
                    part->byte_3E() = entry_byte_00;
                    part->half_00() = entry->halves_02()->x();
                    part->half_02() = entry->halves_02()->y();
                    part->half_04() = entry->halves_02()->z();
                    part->half_08() = entry->halves_08()->x();
                    part->half_0A() = entry->halves_08()->y();
                    part->angle_0C() = entry->halves_08()->z();
                    offset = entry->data_index();
                    offset = offsets.table<u32>()[offset];
                    slot = word(slot) + 4;
                    part->word_40() = offset + base;
                    part->half_38() = u16(entry->data_index());
                    ++entry;
                } while (s32(made) < s32(self->part_count()));
            }
            BLOCK(0x801184D8, 10);
            self->size_value_80() = 570;
            self->size_value_82() = 1140;
            self->size_value_84() = 128;
            self->size_value_86() = 210;
            CALL(resident_80051C8C(self), 0x80118500, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x80118508, 3);
            self->byte_01() = lifecycle;
            CALL(resident_80077EBC(self), 0x80118514, 4);
            sub_state = self->sub_state_05();
            if (sub_state == waiting) {
                BLOCK(0x80118534, 5);
                if (progress_800BF8BE == progress_255) {
                    BLOCK(0x80118548, 3);
                    self->sub_state_05() = lifecycle;
                    self->half_40() = 0;
                }
            } else {
                BLOCK(0x80118524, 2);
                if (sub_state == active) {
                    BLOCK(0x80118554, 2);
                    CALL(advance_scrolls_b_and_c(phase_step), 0x8011855C, 2);
                } else {
                    BLOCK(0x8011852C, 2);
                }
            }
        }
        WHEN(Life::ending) {
            BLOCK(0x80118564, 2);
            CALL(resident_8007A624(self), 0x8011856C);
        }
    finish:
        BLOCK(0x8011856C, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_fourteen_part_object

BODY(stage_g, func_80118354, stage_g_fourteen_part_object::fourteen_part_object());
