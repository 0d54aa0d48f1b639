// Notices a body that never comes back from native code, where no callback of the host would see it.
#pragma once

#include <chrono>
#include <string>

#include "runtime/context.h"

namespace host {

/// For as long as it lives, a native call of a body that takes longer than `limit` ends the process with exit status
/// 1 and a message that names the body and the last block it announced: nothing can be thrown into a body from outside.
class NativeCall {
public:
    /// The module's name must outlive the call.
    NativeCall(const std::string& module, u32 entry, std::chrono::milliseconds limit);
    ~NativeCall();
    NativeCall(const NativeCall&) = delete;
    NativeCall& operator=(const NativeCall&) = delete;

    /// The block that the running body has come to.
    static void reached(u32 block);

private:
    void publish() const;

    static inline thread_local NativeCall* innermost_ = nullptr;
    NativeCall* outer_;
    const std::string& module_;
    u32 entry_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace host
