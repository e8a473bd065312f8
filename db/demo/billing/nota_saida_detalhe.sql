-- The invoice detail's titles tab: the collection species name a title
-- species and a commitment, so that generated and hand-made titles list; the
-- agent has a name to show.
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (1, 'BL', 'Boleto'), (2, 'DM', 'Duplicata Mercantil');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (1, 'Receita de vendas');
UPDATE korva_fin.especie_cobranca SET sequencial_especie_titulo = id_especie_cobranca, codigo_empenho = 1;
UPDATE korva_fin.titulo_receber t
   SET sequencial_especie_titulo = t.id_especie_cobranca, codigo_empenho = 1, origem = 'F'
 WHERE t.id_especie_cobranca IS NOT NULL;
UPDATE korva_fin.representante SET razao_social = 'Carlos Representações' WHERE codigo_representante = 10;
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (1, 'ICMS'), (2, 'IPI');
