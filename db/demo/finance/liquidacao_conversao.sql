-- Conversion of titles into new titles (type 16, "Conversão em novos
-- títulos"): new titles are promissory notes (species NPR); Boi Gordo's two
-- titles of the month, 1.200,00 and 800,00, wait to be renegotiated.
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (9964, 'NPR', 'Nota promissória');
INSERT INTO korva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
   sequencial_especie_titulo, codigo_especie, codigo_empenho, id_especie_cobranca, codigo_banco,
   sequencial_conta_corrente, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
   valor_recebido, codigo_indice, origem, manual, multa, mora_diaria, usuario_criacao)
SELECT 99640 + k, 1, 1, 2, 10, 2, 'DM', 1, 2, 237, 1, numero,
       date_trunc('day', korva.sysdate()) - 20 * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       valor, 0, 1, 'D', 1, 0, 0, 'DEMO'
  FROM (VALUES (1, 'CV-5001', 5, 1200.00), (2, 'CV-5002', 15, 800.00)) AS t(k, numero, vence, valor);
