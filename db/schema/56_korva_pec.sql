-- Weighings at the scale and their categories.
CREATE TABLE korva_pec.categoria_pesagem (
  id_categoria_pesagem numeric PRIMARY KEY,
  confere_faturamento  numeric(1)
);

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
