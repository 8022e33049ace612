/*
 * Defines the single lock, signal and two flags the threads share.
 */
#include "legatura/StareaLegaturii.hpp"

std::mutex MutexulLegaturii;
std::condition_variable SemnalulLegaturii;

namespace legatura {

std::atomic<bool> oprire{false};
std::atomic<bool> la_revedere{false};

}  // namespace legatura
