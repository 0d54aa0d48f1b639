// Two stand-alone steps on an actor's linked record, which the windowed actor's routines also make inline: choosing
// its sequence, and emitting a child from it.
#include "game/services.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

/// Points the linked record at the sequence's data and hands the id to resident_80077C40 when the mode's low byte is
/// 0, and to resident_80077CFC, with that byte, otherwise; nothing when the id is the actor's sequence id already.
Answer select_sequence() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<WindowedActor> self{a0};
    constexpr Int id{t0}, mode{a3}, p{v0}, i{v1};

    ROUTINE(0x801199DC, 7) {
        frame.open();
        id = a1;
        mode = a2;
        if (self->sequence_id() == id) goto finish;
        BLOCK(0x801199F8, 6);
        self->sequence_id() = u8(id);
        p = windowed_sequence_block;
        RUN(0x80119A10, 0x80119A54, pick_sequence_entry(id, i));
        JOIN(0x80119A58, 8);
        self->linked()->sequence_data() = p + Table<u32>{u32(p)}[i + 1];
        if (mode & 0xFF) goto call_80077CFC;
        BLOCK(0x80119A78, 3);
        CALL(resident_80077C40(self, stage_e_data_80139B24, id, mode), 0x80119A84, 2);
        goto finish;
    call_80077CFC:
        BLOCK(0x80119A8C, 4);
        CALL(resident_80077CFC(self, stage_e_data_80139B24, id, mode & 0xFF), 0x80119A9C);
    finish:
        BLOCK(0x80119A9C, 4);
        return frame.ret();
    }
}

/// The child, or 0.
Answer emit_from_linked_record() {
    constexpr Frame frame{40, 32, ra};
    constexpr Ref<WindowedActor> self{a1};
    constexpr LocalRecord<ShortVector> position{0x10}, values{0x18};  // the position and value triples

    ROUTINE(0x80119AAC, 49) {
        frame.open();
        self = a0;
        fill_emit_triples(self, position, values);
        CALL(spawn_emitted_child(0, self, sp + 0x10, sp + 0x18), 0x80119B70, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_801199DC, stage_e::windowed::select_sequence());
BODY(stage_e, func_80119AAC, stage_e::windowed::emit_from_linked_record());
