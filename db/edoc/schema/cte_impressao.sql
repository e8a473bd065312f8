-- ---- Freight letters of the centre: print log, second copies, letter values ----
-- A letter counts as printed once it has a log row; the log is keyed by the
-- letter's sequencial_carta_frete, as the centre's lists read it.
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_cte_carta_frete_emissao;

-- The inbound invoice that records the freight paid through a letter.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada_carta_frete START 800000000;
CREATE UNIQUE INDEX IF NOT EXISTS nota_entrada_carta_frete
  ON korva_mat.nota_entrada (sequencial_carta_frete) WHERE sequencial_carta_frete IS NOT NULL;

