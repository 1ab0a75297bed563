# qrvn_add_benchmark(<name> SOURCES ... LIBS ...)
# A benchmark program (-DQRVN_BENCHMARKS=ON). It links Google Benchmark where the build
# finds it for its target (Debian's libbenchmark-dev, for the build machine), and
# otherwise bench/standin, our stand-in for the part of its interface the benchmarks use:
# so in the cross build for Windows, where the build machine's library must not be taken.
# -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON takes the stand-in in a native build too, to
# compare the two.
include_guard(GLOBAL)

get_filename_component(QRVN_BENCHMARK_STANDIN ${CMAKE_CURRENT_LIST_DIR}/../bench/standin ABSOLUTE)

function(qrvn_benchmark_standin)
    if(TARGET qrvn_benchmark_standin)
        return()
    endif()
    message(STATUS "Google Benchmark not found for this build: the benchmarks use bench/standin")
    set(dir ${QRVN_BENCHMARK_STANDIN})
    add_library(qrvn_benchmark_standin STATIC
        ${dir}/benchmark/benchmark.h
        ${dir}/ConsoleReport.cpp ${dir}/ConsoleReport.h
        ${dir}/CpuClock.h
        ${dir}/Registry.cpp ${dir}/Registry.h
        ${dir}/Report.h
        ${dir}/Runner.cpp
        ${dir}/State.cpp
        ${dir}/Statistics.cpp ${dir}/Statistics.h)
    if(WIN32)
        target_sources(qrvn_benchmark_standin PRIVATE ${dir}/win32/CpuClock.cpp)
    else()
        target_sources(qrvn_benchmark_standin PRIVATE ${dir}/posix/CpuClock.cpp)
    endif()
    target_include_directories(qrvn_benchmark_standin PUBLIC ${dir})
endfunction()

function(qrvn_add_benchmark name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    # A cross build looks under its own root alone.
    if(CMAKE_CROSSCOMPILING)
        find_package(benchmark QUIET ONLY_CMAKE_FIND_ROOT_PATH)
    else()
        find_package(benchmark QUIET)
    endif()
    add_executable(${name} ${B_SOURCES})
    if(benchmark_FOUND)
        target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
    else()
        qrvn_benchmark_standin()
        target_link_libraries(${name} PRIVATE ${B_LIBS} qrvn_benchmark_standin)
    endif()
endfunction()
