package com.loomwing.mcplugin;

/**
 * A few daemon threads that help the calling one with a piece of work: the caller starts them,
 * does its own share, then waits for every one of them. When no more threads can be made, those
 * started and the caller do it all.
 */
final class HelperThreads {
    private HelperThreads() {
    }

    /**
     * Up to {@code count} threads named {@code name}, each running {@code work}; the slots after
     * the first thread that could not start are null.
     */
    static Thread[] start(int count, String name, Runnable work) {
        Thread[] helpers = new Thread[Math.max(count, 0)];
        for (int i = 0; i < helpers.length; i++) {
            Thread helper = new Thread(work, name);
            helper.setDaemon(true);
            try {
                helper.start();
            } catch (OutOfMemoryError e) {
                break;  // no room for another thread
            }
            helpers[i] = helper;
        }
        return helpers;
    }

    /** Waits for every helper, even when this thread is interrupted (then it stays interrupted). */
    static void joinAll(Thread[] helpers) {
        boolean interrupted = false;
        for (Thread helper : helpers) {
            while (helper != null && helper.isAlive()) {
                try {
                    helper.join();
                } catch (InterruptedException e) {
                    interrupted = true;
                }
            }
        }
        if (interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
