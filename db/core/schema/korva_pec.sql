
CREATE TABLE korva_pec.pesagem (
  id_pesagem           numeric PRIMARY KEY,
  codigo_empresa       numeric REFERENCES korva_fis.empresa,
  id_categoria_pesagem numeric REFERENCES korva_pec.categoria_pesagem,
  tara                 numeric(15,3),
  peso_bruto           numeric(15,3),
  cancelado            numeric(1),
  data_criacao         timestamp(0) without time zone
);

-- ---- Load-list billing ----
ALTER TABLE korva_pec.pesagem
  ADD COLUMN IF NOT EXISTS placa     varchar(10),
  ADD COLUMN IF NOT EXISTS data_tara timestamp(0) without time zone;

-- ---- Checks before invoicing ----
-- A weighing taken in two stages has a partial gross weight at the first
-- loading place (1 boxed goods, 2 hanging goods) and the final one at the other.
ALTER TABLE korva_pec.pesagem
  ADD COLUMN IF NOT EXISTS peso_liquido          numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_peso_bruto       timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS peso_bruto_parcial    numeric(15,3),
  ADD COLUMN IF NOT EXISTS local_pesagem_parcial numeric(1),
  ADD COLUMN IF NOT EXISTS local_pesagem_final   numeric(1);

-- ---- Invoiced-documents list: the list's own screen ----
-- Freight bills issued for outbound invoices.
CREATE TABLE IF NOT EXISTS korva_pec.frete_ctrc (
  id_frete_ctrc         numeric PRIMARY KEY,
  sequencial_nota_saida numeric
);
CREATE INDEX IF NOT EXISTS frete_ctrc_nota ON korva_pec.frete_ctrc (sequencial_nota_saida);
-- ---- Load-list closing screen ----
-- The weighing of a plate (hyphens and blanks removed) by company and day.
CREATE INDEX IF NOT EXISTS pesagem_placa
  ON korva_pec.pesagem (codigo_empresa, (trim(replace(replace(placa, '-', ''), ' ', ''))), data_peso_bruto);
