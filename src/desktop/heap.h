// How the program's heap behaves, for a game that decodes screenfuls of pictures on several threads.
#pragma once

namespace desktop {

/// Left to itself, glibc's allocator comes to keep freed blocks of a picture's size for later, and a heap for
/// each of the many threads that decode pictures and draw labels, and the program grows with every screen
/// that it has shown. For the start of `main`: the number of heaps is settled once a second thread allocates.
void keepTheHeapSmall();

} // namespace desktop
