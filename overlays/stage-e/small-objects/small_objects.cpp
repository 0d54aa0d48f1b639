// Small, short-lived objects, one step a call: a pair that slide along x while another word gives their z, a
// colour word that brightens in shrinking steps, and an object that walks a 14-entry table of two words, then ends.
#include "game/effects.h"
#include "game/game.h"

namespace stage_e::small_objects {
namespace {

/// Values of the object's main state. Both ended states hand every later run to resident_8007A624.
enum ObjectState : u8 { setting_up, running, ended_2, ended_3 };

struct SlidingObject : Actor {
    FIELD(u16, whole_x, 0x2E)
    FIELD(u32, z_word, 0x34)    // the 16.16 z
    FIELD(u32, z_source, 0x38)  // the source of z_word; 0 ends the object
};

struct ColourObject : ColourRampEffect {
    FIELD(s16, whole_y, 0x32)
};

struct TableWalker : SequencedEffect {
    FIELD(u8, index, 0x07)
    FIELD(s16, half_4E, 0x4E)
};

/// An entry of the table walker's table: word 0 for the frame pointer +0x3C, word 1 for the appearance pointer +0x50.
struct WalkEntry : Record {
    static constexpr u32 size = 8;
    FIELD(u32, frame_word, 0)
    FIELD(u32, appearance, 4)
};

/// (step): slides by `step` units a call.
Answer slide(s32 step) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SlidingObject> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x8012E6A0, 7) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == running) goto run;
        BLOCK(0x8012E6BC, 2);
        if (u32(state) >= running + 1) goto later;
        BLOCK(0x8012E6C4, 2);
        self->main_state() = running;
    run:
        JOIN(0x8012E6CC, 7);
        self->whole_x() -= step;
        if ((self->z_word() = self->z_source()) != 0) goto call_8002B278;
        BLOCK(0x8012E6E8, 3);
        self->main_state() = ended_2;
        goto leave;
    later:
        BLOCK(0x8012E6F4, 3);
        if (u32(state) < ended_3 + 1) goto call_8007A624;
        BLOCK(0x8012E700, 5);
        goto leave;
    call_8002B278:
        BLOCK(0x8012E714, 2);
        CALL(resident_8002B278(self), 0x8012E71C, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x8012E724, 2);
        CALL(resident_80031780(self), 0x8012E72C, 2);
        goto leave;
    call_8007A624:
        BLOCK(0x8012E734, 2);
        CALL(resident_8007A624(self), 0x8012E73C);
    leave:
        BLOCK(0x8012E73C, 4);
        return frame.ret();
    }
}

/// The colour object: its colour word brightens for thirteen calls, each step a little smaller.
Answer brighten_colour() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ColourObject> self{a1};
    constexpr Int state{v1}, colour{v1};
    constexpr Address colour_appearance = 0x80138184;
    constexpr u32 first_step = 0x00101010, step_shrink = 0x00010101, colour_limit = 0x0080807F;
    constexpr s32 first_top_byte = 127, top_byte_fall = 5;
    constexpr s16 set_up_y = -140;

    ROUTINE(0x8012E74C, 6) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == running) goto run;
        BLOCK(0x8012E764, 2);
        if (u32(state) >= running + 1) goto later;
        BLOCK(0x8012E76C, 20);
        self->appearance() = colour_appearance;
        self->top_byte_source() = first_top_byte;
        self->frame() = self->colour().address;  // +0x3C takes the address of its own colour word
        self->colour() = 0;
        self->colour_step() = first_step;
        self->triple_48()->x() = 0;
        self->triple_48()->y() = 0;
        self->triple_48()->z() = 0;
        self->flag_29() = 0;
        self->whole_y() = set_up_y;
        self->main_state() = running;
    run:
        JOIN(0x8012E7BC, 7);
        colour = self->colour();
        if ((u32(colour) & 0x00FFFFFF) > colour_limit) goto above_limit;
        BLOCK(0x8012E7E4, 25);
        self->byte_01() = 1;
        {
            const u32 brighter = (u32(colour) + self->colour_step()) & 0x00FFFFFF;
            self->colour() = brighter;
            self->colour() = brighter | (u32(self->top_byte_source()) << 24);
        }
        self->colour_step() += ~step_shrink + 1;
        self->top_byte_source() -= top_byte_fall;
        goto leave;
    above_limit:
        BLOCK(0x8012E7D8, 3);
        self->main_state() = ended_2;
        goto leave;
    later:
        BLOCK(0x8012E848, 2);
        if (u32(state) >= ended_3 + 1) goto leave;
        BLOCK(0x8012E850, 2);
        CALL(resident_8007A624(self), 0x8012E858);
    leave:
        BLOCK(0x8012E858, 3);
        return frame.ret();
    }
}

/// The table walker: one entry of its table a call, fourteen in all. It copies the table to its frame first, on
/// every run.
Answer walk_frames() {
    constexpr Frame frame{136, 128, ra};
    constexpr LocalArray<WalkEntry> entries{16};
    constexpr Table<u32> walk_table{0x80109E00};
    constexpr Address table_end = 0x80109E70;
    constexpr u32 entry_count = 14;
    constexpr s16 value_4C = 1024;
    constexpr Int source{t0}, copy{t1}, state{v1}, index{v0};
    constexpr Ref<TableWalker> self{a0};

    ROUTINE(0x8012EC78, 6) {
        frame.open();
        source = walk_table.address;
        copy = entries.get();
        do {
            JOIN(0x8012EC90, 11);  // run into from the entry; the copy's branch comes back here
            {
                const u32 w0 = at<u32>(source), w1 = at<u32>(source + 4), w2 = at<u32>(source + 8),
                          w3 = at<u32>(source + 12);
                at<u32>(copy) = w0;
                at<u32>(copy + 4) = w1;
                at<u32>(copy + 8) = w2;
                at<u32>(copy + 12) = w3;
            }
            source += 16;
            copy += 16;
        } while (u32(source) != table_end);
        {
            BLOCK(0x8012ECBC, 4);
            state = self->main_state();
            if (state == running) goto run;
            BLOCK(0x8012ECCC, 2);
            if (u32(state) >= running + 1) goto later;
            BLOCK(0x8012ECD4, 9);
            self->triple_48()->z() = value_4C;
            self->triple_48()->x() = 0;
            self->triple_48()->y() = 0;
            self->half_4E() = 0;
            self->main_state() = running;
            self->index() = 255;
        run:
            JOIN(0x8012ECF8, 6);
            index = u8(self->index() + 1);
            self->index() = index;
            if (u32(index) < entry_count) goto next;
            BLOCK(0x8012ED10, 3);
            self->main_state() = ended_2;
            goto leave;
        later:
            BLOCK(0x8012ED1C, 3);
            if (u32(state) >= ended_3 + 1) goto leave;
            BLOCK(0x8012ED28, 2);
            goto call_8007A624;
        next:
            BLOCK(0x8012ED30, 14);
            index = self->index();  // read again, once for both words
            self->frame() = entries[index]->frame_word();
            self->appearance() = entries[index]->appearance();
            CALL(resident_8002B278(self), 0x8012ED68, 2);
            goto leave;
        call_8007A624:
            BLOCK(0x8012ED70, 2);
            CALL(resident_8007A624(self), 0x8012ED78);
        }
    leave:
        BLOCK(0x8012ED78, 3);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::small_objects

BODY(stage_e, func_8012E6A0, stage_e::small_objects::slide(4));
BODY(stage_e, func_8012EA70, stage_e::small_objects::slide(18));
BODY(stage_e, func_8012E74C, stage_e::small_objects::brighten_colour());
BODY(stage_e, func_8012EC78, stage_e::small_objects::walk_frames());
