// The JVM's own floor for the import benchmark: a VM started with the app's options that does nothing.
public final class Trivial {
  public static void main(String[] args) {
    System.out.println("started");
  }
}
