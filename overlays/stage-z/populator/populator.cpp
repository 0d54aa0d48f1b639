// The object that places the stage's breakable blocks and falling objects, once, while progress_800BF871 is 1 to 3.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

/// One entry of a placement table, eight bytes.
struct Placement : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y_plus_160, 2)  // the y, 160 more than the record takes
    FIELD(s16, z, 4)
    FIELD(u8, byte_06, 6)
    FIELD(u8, packed, 7)  // +0x5E's value in the low four bits, +0xBF's value in the high four
    static constexpr u32 size = 8;
};

struct NewRecord : Actor {
    FIELD(u8, byte_BF, 0xBF)
};

constexpr Address block_placements = 0x8013EFF0, falling_placements = 0x8013F138;
constexpr s32 block_count = 41, falling_count = 7;
constexpr Routine breakable_block{0x8012ABFC}, falling_object{0x8012B824};
constexpr u8 block_byte_02 = 47, falling_byte_02 = 48;
constexpr s32 y_addend = 160;
constexpr u32 placing_values = 3;  // progress_800BF871 1 to 3

constexpr Ref<Actor> self{a0};
constexpr Ref<NewRecord> new_record{v0};
constexpr Ref<Placement> entry{s2};
constexpr Int entry_plus_7{s0}, byte_06{s1}, index{s3}, behaviour{s4};

void place_new_record(u8 byte_02) {
    new_record->behaviour() = Routine{word(behaviour)};
    new_record->byte_02() = byte_02;
    new_record->byte_03() = byte_06;
    new_record->x() = entry->x();
    new_record->y() = entry->y_plus_160() - y_addend;
    new_record->z() = entry->z();
    new_record->byte_5E() = entry->packed() & 0x0F;
    new_record->byte_BF() = entry->packed() & 0xF0;
}

/// Places a new record for each entry of a table. False when an allocation failed, which ends the run. The lines
/// above its loop run in the caller's block.
Answer place_all(Address table, s32 count, Routine routine, u8 byte_02) {
    SECTION(0x00) {
        index = 0;
        entry = table;
        entry_plus_7 = table + 7;
        behaviour = routine.address;
        do {
            JOIN(0x00, 5);
            byte_06 = entry->byte_06();
            CALL(resident_actor_alloc_alt(1, 4, 0), 0x14, 3);
            if (!new_record) {
                BLOCK(0x20, 2);
                return done(false);
            }
            BLOCK(0x28, 21);
            place_new_record(byte_02);
            index = index + 1;
            entry = word(entry) + Placement::size;
            entry_plus_7 = entry_plus_7 + Placement::size;
        } while (index < count);
        BLOCK(0x7C, 2);
        return done(true);
    }
}

Answer populator() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int main_state{v1}, byte_less_one{v0};

    ROUTINE(0x8012AEFC, 11) {
        frame.open();
        main_state = self->main_state();
        if (main_state == Life::state_1) {
            BLOCK(0x8012B0CC, 4);
            self->main_state() = Life::state_3;
            goto exit;
        }
        RUN(0x8012AF28, 0x8012AF4C, section::pass_merged_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::state_0) {
            BLOCK(0x8012AF54, 7);
            byte_less_one = progress_800BF871 - 1;
            if (word(byte_less_one) >= placing_values) {
                BLOCK(0x8012B0E4, 1);
                JOIN(0x8012B0E8, 2);
                self->main_state() = Life::state_3;
                goto exit;
            }
            JOIN(0x8012AF70, 5);
            self->main_state() = Life::state_1;
            if (!progress_800BF873) {
                BLOCK(0x8012AF84, 6);
                RUN(0x8012AF9C, 0x8012B018, place_all(block_placements, block_count, breakable_block, block_byte_02));
                if (!passed()) goto exit;
                JOIN(0x8012B020, 4);
            }
            JOIN(0x8012B030, 1);
            JOIN(0x8012B034, 5);
            RUN(0x8012B048, 0x8012B0C4, place_all(falling_placements, falling_count, falling_object, falling_byte_02));
            if (!passed()) goto exit;
        }
        WHEN(Life::state_2, Life::state_3) {
            BLOCK(0x8012B0F0, 2);
            CALL(resident_8007ADD0(self), 0x8012B0F8);
        }
        else {
            BLOCK(0x8012B0DC, 2);
        }
    exit:
        BLOCK(0x8012B0F8, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012AEFC, populator());
