-- An inbound item's financial distribution: its lines (commitment or ledger
-- account, cost object, asset, fuel data, service orders), the commitments a
-- material group allows, the service orders a line names and the trip
-- expenses that become lines.

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_objeto_custo_item_entrada START 1000000;

CREATE INDEX IF NOT EXISTS cte_viagem_despesa_fornecedor
  ON korva_fis.cte_viagem_despesa (codigo_fornecedor, id_objeto_custo_item_entrada);

CREATE INDEX IF NOT EXISTS equipamento_bem ON korva_fro.equipamento (id_bem);

-- Fleet service orders of an equipment; open while not closed.
CREATE TABLE IF NOT EXISTS korva_fro.ordem_servico (
  sequencial_ordem_servico numeric PRIMARY KEY,
  codigo_equipamento       numeric NOT NULL REFERENCES korva_fro.equipamento,
  data_abertura            timestamp(0) without time zone,
  data_encerramento        timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS ordem_servico_frotas_equipamento ON korva_fro.ordem_servico (codigo_equipamento);

-- Industrial maintenance: the plant's objects (assets) and their service orders.
CREATE INDEX IF NOT EXISTS objeto_industria_bem ON korva_man.objeto_industria (id_bem);
