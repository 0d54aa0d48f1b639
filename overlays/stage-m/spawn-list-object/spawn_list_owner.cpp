// An object that owns spawn lists: its first run spawns list 0 and makes three resident calls; while
// it runs, it spawns the list that it names whenever resident_80026AD0 answers nonzero; mode 2 does nothing and mode 3
// hands the record to resident_8007ADD0. Modes 2 and 3 are set elsewhere.
#include "game/compare_tree.h"
#include "game/resident.h"
#include "game/services.h"
#include "game/stage-m/routines.h"

namespace stage_m::spawn_list_owner {
namespace {

struct SpawnListOwner : Actor {
    FIELD(u8, spawn_list_index, 0x03)  // the list spawned in mode 1
    FIELD(u8, mode, 0x04)
};

enum Mode : u8 { first_run, running, idle, closing };

constexpr u8 list_0 = 0;
/// The arguments of the first run's three resident calls.
constexpr s32 value_3077 = 3077, value_0 = 0, value_1 = 1, value_8191 = 8191;

/// a0: the owner. No result.
Answer run_spawn_list_owner() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SpawnListOwner> self{s0};
    constexpr Int mode{v1};

    ROUTINE(0x8010C488, 8) {
        frame.open();
        self = a0;
        mode = self->mode();
        RUN(0x8010C4A8, 0x8010C4CC, section::pass_byte_tree_of_four(mode));
        SELECT(mode)
        WHEN(first_run) {
            BLOCK(0x8010C4D4, 6);
            self->mode() = running;
            CALL(spawn_table(self, list_0), 0x8010C4EC, 3);
            CALL(resident_800310F4(value_3077, value_0), 0x8010C4F8, 2);
            CALL(resident_800752B4(value_1), 0x8010C500, 2);
            CALL(resident_80075D24(value_8191), 0x8010C508, 2);
            goto finish;
        }
        WHEN(running) {
            BLOCK(0x8010C510, 2);
            CALL(resident_80026AD0(self), 0x8010C518, 2);
            if (v0 == 0) goto call_80026A68;
            BLOCK(0x8010C520, 3);
            CALL(spawn_table(self, self->spawn_list_index()), 0x8010C52C);
        call_80026A68:
            BLOCK(0x8010C52C, 2);
            CALL(resident_80026A68(self), 0x8010C534, 2);
            goto finish;
        }
        WHEN(closing) {
            BLOCK(0x8010C53C, 2);
            CALL(resident_8007ADD0(self), 0x8010C544);
        }
        else goto finish;
    finish:
        BLOCK(0x8010C544, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::spawn_list_owner

BODY(stage_m, func_8010C488, stage_m::spawn_list_owner::run_spawn_list_owner());
