package com.loomwing.test;

/** The shape of the installer plugin's callback, plus results a native proxy handles or refuses. */
public interface TestCallback {
  void onSuccess();

  void onError(String message);

  Object lookup(String key);

  int count();
}
