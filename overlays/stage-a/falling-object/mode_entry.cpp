// The entry of the overlay's table-driven mode, and the flags and counts taken from a file's data block.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

// ---- the mode entry ----

enum OverlaySubState { setting_up, running, ended_2, ended_3 };
constexpr int call_17 = 17, selector_11 = 11, selector_2 = 2;  // selector: mode_record +0x6B

constexpr Routine set_up_mode{0x80140834}, mode_dispatcher{0x8014095C};  // the set-up and the per-pass routine

/// The flow controller calls it on every pass until the enter step selector changes.
Answer mode_entry() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<ModeRecord> mode_record{v0};
    constexpr Int sub_state{v1};

    STORES(0x80121044, 0x80121050, 0x80121054, 0x801210D4, 0x801210EC, 0x801210F8);
    ROUTINE(0x80121040, 10) {
        frame.open(1);
        s0 = scratchpad;
        mode_record = mode_record_ptr;
        frame.save_from(1);
        s1 = selector_2;
        sub_state = mode_record->overlay_sub_state();
        RUN(0x80121068, 0x80121090, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(setting_up) {
            BLOCK(0x80121098, 2);
            CALL(set_up_mode(), 0x801210A0, 2);
        }
        WHEN(running) {
            BLOCK(0x801210A8, 2);
            CALL(mode_dispatcher(), 0x801210B0, 2);
        }
        WHEN(ended_2, ended_3) {
            if (sub_state == ended_2) {
                BLOCK(0x801210B8, 4);
                CALL(resident_80074590(call_17, 0, 0), 0x801210C8, 4);
                mode_record = mode_record_ptr;
                v1 = selector_11;
                mode_record->enter_step_selector() = v1;
            } else {
                BLOCK(0x801210D8, 3);
                CALL(resident_80074590(call_17, 0, 0), 0x801210E4, 3);
                mode_record = mode_record_ptr;
                mode_record->enter_step_selector() = s1;
            }
            JOIN(0x801210F0, 3);
            mode_record = mode_record_ptr;  // left in v0
            mode_record->overlay_sub_state() = setting_up;
        }
        else {
            // Set on the way past the tests for 2 and 3, in their delay slots.
            v0 = ended_3, a0 = call_17;
        }
        JOIN(0x801210FC, 5);
        return frame.ret();
    }
}

// ---- the file data block ----

struct FileDataBlock : Record {
    TABLE(u8, entry, 0x444)
};

constexpr int entry_count = 256, entry_255 = 255;

/// Sets one progress flag byte, and its bit in 0x800BFA4F, if its entry of the table is 255. RUN(first, first, ...).
Answer set_entry_flag(Ref<FileDataBlock> block, int entry, Cell<u8> flag, int bit) {
    // The routine leaves the flag's value and the new bits in these when it returns.
    constexpr Int flag_value{a0}, bits{v1};

    SECTION(0) {
        if (block->entry(entry) == entry_255) {
            BLOCK(0x00, 6);
            bits = progress_800BFA4F;  // read before the flag is stored
            flag = flag_value = true;
            progress_800BFA4F = bits = bits | bit;
        }
        return done();
    }
}

Answer set_data_block_flags() {
    constexpr Ref<FileDataBlock> block{a1};

    STORES(0x80121130, 0x80121138, 0x80121158, 0x80121160, 0x80121180, 0x80121188, 0x801211A8, 0x801211B0);
    ROUTINE(0x80121110, 5) {
        block = a0, a2 = entry_255;
        RUN(0x80121124, 0x80121124, set_entry_flag(block, 14, progress_800BF8AC, 1));
        JOIN(0x8012113C, 4);
        RUN(0x8012114C, 0x8012114C, set_entry_flag(block, 182, progress_800BF8AD, 2));
        JOIN(0x80121164, 4);
        RUN(0x80121174, 0x80121174, set_entry_flag(block, 5, progress_800BF8AE, 4));
        JOIN(0x8012118C, 4);
        RUN(0x8012119C, 0x8012119C, set_entry_flag(block, 10, progress_800BF8AF, 8));
        JOIN(0x801211B4, 2);
        return ret(true);
    }
}

/// Stores how many of the table's entries are nonzero, and how many of those equal 255, a byte each.
Answer count_data_bytes() {
    constexpr Ref<FileDataBlock> block{a0};
    constexpr Int nonzero_out{a1}, count_255_out{a2}, nonzero{a3}, count_255{t0}, index{v1}, entry{v0};

    STORES(0x801211FC, 0x80121204);
    ROUTINE(0x801211BC, 5) {
        index = count_255 = nonzero = 0, t1 = entry_255;
        do {
            JOIN(0x801211D0, 4);
            if ((entry = block->entry(index))) {
                BLOCK(0x801211E0, 2);
                ++nonzero;
                if (entry == entry_255) {
                    BLOCK(0x801211E8, 1);
                    ++count_255;
                }
            }
            JOIN(0x801211EC, 4);
        } while (++index < entry_count);
        BLOCK(0x801211FC, 3);
        v0 = block + entry_count;  // the base of the entry after the last, as the loop leaves it
        at<u8>(nonzero_out) = nonzero;
        at<u8>(count_255_out) = count_255;
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_80121040, mode_entry());
BODY(stage_a, func_80121110, set_data_block_flags());
BODY(stage_a, func_801211BC, count_data_bytes());
