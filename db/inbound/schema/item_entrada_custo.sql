-- Running totals of what each company entered of a material, one row per
-- entry date: the quantities and values of every item entered up to that
-- moment. The average cost of a day is then one row, however many items the
-- material has; the items' and invoices' triggers keep it.
CREATE TABLE IF NOT EXISTS korva_mat.custo_medio_saldo (
  codigo_material numeric NOT NULL,
  codigo_empresa  numeric NOT NULL,
  data_entrada    timestamp(0) without time zone NOT NULL,
  quantidade      numeric NOT NULL,
  valor           numeric NOT NULL,
  PRIMARY KEY (codigo_material, codigo_empresa, data_entrada)
);
