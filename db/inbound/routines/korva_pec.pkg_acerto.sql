-- korva_pec.pkg_acerto__numero_mapa_incentivo_precoce(id_nota_fiscal): the
-- early-slaughter incentive map number of the settlement an inbound NF-e
-- belongs to; null when it has none.
CREATE FUNCTION korva_pec.pkg_acerto__numero_mapa_incentivo_precoce(p_id_nota_fiscal numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT a.numero_mapa_incentivo::varchar
    FROM korva_pec.acerto_incentivo_precoce a
   WHERE a.id_nota_fiscal = p_id_nota_fiscal
   ORDER BY a.numero_mapa_incentivo
   LIMIT 1
$$;
